#include "objects/kinds/moving_hazards.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/spawners/object_spawner.h"
#include "objects/base/victims.h"
#include "objects/kinds/shared_texts.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_animator.h"
#include "platform/tween/tween.h"

namespace {

constexpr std::string_view kMover = "Mover";
constexpr std::string_view kRoller = "Roller";
constexpr std::string_view kExtra = "Extra";
constexpr std::string_view kDropPoint = "DropPoint";

struct Leg {
    Vec3 offset;
    float seconds;
    Ease ease;
};

constexpr Leg kShot{{1000, 0, 0}, 1, Ease::Linear};
constexpr Vec3 kShotKillOffset{0, -5, 0};
constexpr float kShotKillRadius = 15;

constexpr Leg kRollOut{{50, 0, 0}, 1, Ease::InCubic};
constexpr Leg kTumble{{50, -20, 0}, 0.5F, Ease::OutCubic};
constexpr Leg kRollAway{{1000, 0, 0}, 4, Ease::OutCubic};
constexpr float kTiltDegrees = 2;
constexpr float kTiltSeconds = 0.1F;
constexpr int kCrushInterval = 2;
constexpr float kTouchRadius = 1;

constexpr Leg kDriveIn{{500, 0, 0}, 10, Ease::Linear};
constexpr Leg kDriveOut{{-1000, 0, 0}, 10, Ease::Linear};
constexpr int kMinWaitFrames = 1800;
constexpr int kMaxWaitFrames = 2000;
constexpr int kDropInterval = 70;
constexpr int kDropScatter = 50;
constexpr float kLeftmostDrop = 60;

void Travel(const Ref<GameObject>& object, const Leg& leg, Callback done) {
    Tween::To(Tweened::LocalPosition(object), leg.offset, leg.seconds)
        .Relative()
        .With(leg.ease)
        .OnComplete(std::move(done));
}

}  // namespace

void PathSweeper::Init(GameObject& object) {
    UsableObject::Init(object);
    driveAnimator = AnimatorOf(activeChild);
    mover = FindChild(kMover);
    // It kills by contact and never emits, so its victims earn nothing.
    AddStimulusListener(kVictimScore, object_texts::kRecycled);
    SetHintClip(HintClip::Usable);
    FormatTitle(object_texts::kDischarge);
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
    PlayUseSound();
    StartDrive();
}

void PathSweeper::StartDrive() {
    Show(mover);
    Schedule(1, {this, &PathSweeper::KillAlongPath}, Repeat::Yes);
    Leg shot = kShot;
    if (IsMirrored()) {
        mover->SetLocalPosition(mover->LocalPosition() * Vec3(-1, 1, 1));
        shot.offset = -shot.offset;
    }
    Travel(mover, shot, {this, &PathSweeper::ClearTimers});
}

void PathSweeper::KillAlongPath() {
    for (const CharacterPtr& victim : victims::LivingNear(mover->Position() + kShotKillOffset, kShotKillRadius)) {
        if (victim->state.isPlayer) continue;
        victims::PlayStrikeSounds(victim);
        victims::Kill(victim);
        victim->SpawnKillEffect();
    }
}

void ChainRoller::Init(GameObject& object) {
    UsableObject::Init(object);
    scanLayerMask = layers::kSightMask;
    FormatTitle(object_texts::kLetLoose);
    SetHintClip(HintClip::Usable);
    rollerChild = FindChild(kRoller);
    extraChild = FindChild(kExtra);
    Hide(extraChild);
}

void ChainRoller::Use() {
    UsableObject::Use();
    Hide(focusChild);
    Show(rollerChild, extraChild);
    Schedule(kCrushInterval, {this, &ChainRoller::CrushScan}, Repeat::Yes);
    RollOut();
    Schedule(1, {this, &ChainRoller::UseTouchedObjects}, Repeat::Yes);
    PlaySound(sounds::kSound088);
}

void ChainRoller::RollOut() {
    Travel(levelObject, kRollOut, {this, &ChainRoller::Tumble});
}

void ChainRoller::Tumble() {
    Tilt(-kTiltDegrees);
    Travel(levelObject, kTumble, {this, &ChainRoller::RollAway});
}

void ChainRoller::RollAway() {
    Tilt(kTiltDegrees);
    Travel(levelObject, kRollAway, {this, &ChainRoller::ClearTimers});
}

void ChainRoller::Tilt(float degrees) {
    Tween::To(Tweened::LocalRotation(levelObject), {0, 0, degrees}, kTiltSeconds).Relative().With(Ease::Linear);
}

void ChainRoller::UseTouchedObjects() {
    for (const Ref<Collider>& collider : Physics::OverlapCircle(GetEmitPoint(), kTouchRadius, layers::kObjectsMask)) {
        const Ref<UsableObject> other = UsableObjectFactory::GetInstance().FindByGameObject(collider->Object());
        if (!other || other.Get() == this || std::ranges::find(touched, other) != touched.end()) continue;
        touched.push_back(other);
        other->Use();
    }
}

void ChainRoller::OnCrushKill(const CharacterPtr& victim) {
    victims::ScrapOrVanish(victim);
}

void DropOffVehicle::Init(GameObject& object) {
    UsableObject::Init(object);
    dropPoint = FindChild(kDropPoint);
    dropSpawner = dropPoint->GetComponent<ObjectSpawner>();
    Hide(idleChild);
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
    Travel(levelObject, kDriveIn, {this, &DropOffVehicle::DriveOut});
}

void DropOffVehicle::DriveOut() {
    Travel(levelObject, kDriveOut, {this, &DropOffVehicle::Finish});
}

void DropOffVehicle::Finish() {
    Hide(activeChild);
    AudioManager::Instance().Stop(sounds::kSound040);
    ClearTimers();
}

void DropOffVehicle::DropObjects() {
    const auto across = static_cast<float>(Random::Range(-kDropScatter, kDropScatter));
    const auto up = static_cast<float>(Random::Range(-kDropScatter, kDropScatter));
    if (dropPoint->Position().x < kLeftmostDrop) return;

    // The sideways step is kept, so the point wanders from drop to drop.
    const Vec3 onTheLine = dropPoint->LocalPosition() + Vec3(across, 0, 0);
    dropPoint->SetLocalPosition(onTheLine + Vec3(0, up, 0));
    dropSpawner->Spawn();
    dropPoint->SetLocalPosition(onTheLine);
}
