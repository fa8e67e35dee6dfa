/*
 * Three hazards that travel on tweens, each written as a chain of callbacks in which the end of
 * one leg starts the next. Repeating timers run beside the legs and kill, use or drop things on
 * the way. The sweeper and the vehicle end theirs with ClearTimers when the last leg is done, as a
 * repeating timer would otherwise run on. The sweeper waits for its start clip before it moves,
 * the roller moves as soon as it is used, and the vehicle is started by a timer set in Init.
 */
#include "objects/kinds/moving_hazards.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/spawners/object_spawner.h"
#include "objects/base/victims.h"
#include "objects/kinds/object_texts.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/sprite_animator.h"

namespace {

constexpr std::string_view kMover = "Mover";
constexpr std::string_view kRoller = "Roller";
constexpr std::string_view kExtra = "Extra";
constexpr std::string_view kDropPoint = "DropPoint";

// A thousand units in one second is about 17 units a frame at 60 frames a second. With a kill
// check each frame and a radius of 15, so 30 units across, the checked circles overlap; a faster
// shot or rarer checks would leave gaps.
constexpr Leg kShot{{1000, 0, 0}, 1, Ease::Linear};
constexpr Vec3 kShotKillOffset{0, -5, 0};
constexpr float kShotKillRadius = 15;

constexpr Leg kRollOut{{50, 0, 0}, 1, Ease::InCubic};
constexpr Leg kTumble{{50, -20, 0}, 0.5F, Ease::OutCubic};
constexpr Leg kRollAway{{1000, 0, 0}, 4, Ease::OutCubic};
constexpr float kTiltDegrees = 2;
constexpr float kTiltSeconds = 0.1F;

// Ten seconds right by 500, then ten seconds left by 1000: the vehicle leaves twice as fast as it
// came and ends 500 units left of where it began.
constexpr Leg kDriveIn{{500, 0, 0}, 10, Ease::Linear};
constexpr Leg kDriveOut{{-1000, 0, 0}, 10, Ease::Linear};
constexpr int kMinWaitFrames = 1800;
constexpr int kMaxWaitFrames = 2000;
constexpr int kDropInterval = 70;
constexpr int kDropScatter = 50;
constexpr float kLeftmostDrop = 60;

}  // namespace

void PathSweeper::Init(GameObject& object) {
    UsableObject::Init(object);
    driveAnimator = AnimatorOf(activeChild);
    mover = FindChild(kMover);
    // It kills by contact and never emits, so its victims earn nothing.
    AddStimulusListener(kVictimScore, object_texts::kRecycledPopup);
    SetHintClip(HintClip::Usable);
    FormatTitle(object_texts::kDischargeTitle);
}

void PathSweeper::Use() {
    UsableObject::Use();
    Show(activeChild);
    Log::Info("A sweeper is loaded; mirrored: {}", IsMirrored());
    driveAnimator->onCompleted = {this, &PathSweeper::OnStartAnimationDone};
}

void PathSweeper::OnStartAnimationDone() {
    Hide(activeChild);
    Show(usedChild);
    StartDrive();
}

void PathSweeper::StartDrive() {
    Show(mover);
    Schedule(1, {this, &PathSweeper::KillAlongPath}, Repeat::Yes);
    // Only x changes sign, so a start at (-40, 5, 0) becomes (40, 5, 0), and the reversed leg then
    // carries the mover the other way.
    if (IsMirrored()) mover->SetLocalPosition(mover->LocalPosition() * Vec3(-1, 1, 1));
    Travel(mover, IsMirrored() ? kShot.Reversed() : kShot).OnComplete({this, &PathSweeper::ClearTimers});
}

void PathSweeper::KillAlongPath() {
    for (const CharacterPtr& victim : victims::LivingNear(mover->Position() + kShotKillOffset, kShotKillRadius)) {
        if (victim->state.isPlayer) continue;
        victims::PlayStrikeSounds(victim);
        victims::RunOver(victim);
    }
}

void ChainRoller::Init(GameObject& object) {
    UsableObject::Init(object);
    scanLayerMask = layers::kSightMask;
    InitCrusher(object_texts::kLetLooseTitle);
    rollerChild = FindChild(kRoller);
    extraChild = FindChild(kExtra);
    Hide(extraChild);
}

void ChainRoller::Use() {
    UsableObject::Use();
    Hide(focusChild);
    Show(rollerChild, extraChild);
    StartCrushScan();
    RollOut();
    Schedule(1, {this, &ChainRoller::UseTouchedObjects}, Repeat::Yes);
    PlaySound(sounds::kSound088);
}

void ChainRoller::RollOut() {
    Travel(levelObject, kRollOut).OnComplete({this, &ChainRoller::Tumble});
}

void ChainRoller::Tumble() {
    Tilt(-kTiltDegrees);
    Travel(levelObject, kTumble).OnComplete({this, &ChainRoller::RollAway});
}

void ChainRoller::RollAway() {
    // Tilts are relative: -2 degrees in the tumble and +2 here cancel out.
    Tilt(kTiltDegrees);
    Slide(kRollAway);
}

void ChainRoller::Tilt(float degrees) {
    Tween::To(Tweened::LocalRotation(levelObject), {0, 0, degrees}, kTiltSeconds).Relative().With(Ease::Linear);
}

void DropOffVehicle::Init(GameObject& object) {
    UsableObject::Init(object);
    dropPoint = FindChild(kDropPoint);
    dropSpawner = dropPoint->GetComponent<ObjectSpawner>();
    Hide(idleChild);
    // Drawn and scheduled once, so this timer gives one pass per Init.
    Schedule(Random::Range(kMinWaitFrames, kMaxWaitFrames), {this, &DropOffVehicle::Use}, Repeat::No);
}

void DropOffVehicle::Use() {
    // Without the base use: a pass is not counted, and does not use the vehicle up.
    Hide(idleChild);
    Show(activeChild);
    AudioManager::Instance().Play(sounds::kSound040, SoundCategory::Ambience, Playback::Loop);
    Schedule(kDropInterval, {this, &DropOffVehicle::DropObjects}, Repeat::Yes);
    DriveIn();
}

void DropOffVehicle::DriveIn() {
    Travel(levelObject, kDriveIn).OnComplete({this, &DropOffVehicle::DriveOut});
}

void DropOffVehicle::DriveOut() {
    Travel(levelObject, kDriveOut).OnComplete({this, &DropOffVehicle::Finish});
}

void DropOffVehicle::Finish() {
    Hide(activeChild);
    StopSound(sounds::kSound040);
    ClearTimers();
}

void DropOffVehicle::DropObjects() {
    const auto across = static_cast<float>(Random::Range(-kDropScatter, kDropScatter));
    const auto up = static_cast<float>(Random::Range(-kDropScatter, kDropScatter));
    // Nothing falls while the point is left of x = 60, and the point does not wander then either.
    if (dropPoint->Position().x < kLeftmostDrop) return;

    // The sideways step is kept, so the point wanders from drop to drop.
    const Vec3 onTheLine = dropPoint->LocalPosition() + Vec3(across, 0, 0);
    // The vertical step lasts for this one spawn. With the point at local (0, 0) and draws of 30
    // and -20, the spawn happens at (30, -20) and the point is left at (30, 0), where the next
    // drop starts.
    dropPoint->SetLocalPosition(onTheLine + Vec3(0, up, 0));
    dropSpawner->Spawn();
    dropPoint->SetLocalPosition(onTheLine);
}
