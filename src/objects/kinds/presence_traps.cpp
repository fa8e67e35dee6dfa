/*
 * Traps that watch their surroundings and strike when somebody comes near. The floor traps share
 * one round: show the set look, arm the watch, and on detection emit through Spring, which counts
 * as sprung only if somebody was reached. The ambush creatures first move from the idle to the
 * active position, and the end of that tween calls Use, which arms them. What follows a bite is
 * decided when the attack clip completes.
 */
#include "objects/kinds/presence_traps.h"

#include "audio/sounds.h"
#include "npc/stimuli/stimulus_system.h"
#include "objects/kinds/object_texts.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_animator.h"
#include "platform/tween/tween.h"

namespace {

const TextKey kScreenTitle{"object.hygiene_arch"};
const TextKey kLurkerTitle{"object.pool_shark"};

// Whoever sets off the watch at 12 units is also inside the 15-unit stimulus, with 3 units to
// spare.
constexpr float kFloorTrapReach = 12;
constexpr int kFloorTrapRadius = 15;
constexpr int kArmFrames = 2;
constexpr int kScreenRearmFrames = 100;
constexpr int kMineArmFrames = 50;

constexpr std::string_view kParticles = "Particles";
constexpr std::string_view kHit = "Hit";
constexpr std::string_view kIdleClip = "idle";
constexpr std::string_view kAttackClip = "attack";
constexpr std::string_view kCloseClip = "close";

constexpr float kPopUpReach = 15;
constexpr int kPopUpWatchFrames = 600;
constexpr float kPopUpSeconds = 1;
constexpr Vec3 kSeedlingScale{0.3F, 0.3F, 1};
constexpr int kTurnDie = 10;

constexpr int kLurkerReach = 10;
constexpr int kMinLurkFrames = 5000;
constexpr int kMaxLurkFrames = 10000;
constexpr float kSwimSeconds = 2;

}  // namespace

void FloorTrap::InitFloorTrap(const TextKey& title) {
    InitWatch(kFloorTrapReach);
    AddStimulusListener(kVictimScore);
    FormatTitle(title);
}

void FloorTrap::ShowSet() {
    ShowOnly(activeChild);
    ForceHint(HintClip::Working);
}

bool FloorTrap::Spring(Stimulus& stimulus) {
    StimulusSystem::Emit(stimulus, nullptr, GetEmitPoint());
    // A miss changes neither the look nor the watch, and the callers do nothing further either.
    if (!stimulus.LastReached) return false;
    ShowOnly(usedChild);
    StandDown();
    return true;
}

void PlayerSetTrap::InitPlayerSet(const TextKey& title) {
    SetStimulus(StimulusType::Swallow, kFloorTrapRadius);
    InitFloorTrap(title);
    ScheduleRefresh();
    Show(idleChild);
    SetHintClip(HintClip::Usable);
}

void PlayerSetTrap::Use() {
    UsableObject::Use();
    ShowSet();
    Schedule(kArmFrames, {this, &PlayerSetTrap::Arm}, Repeat::No);
}

void PlayerSetTrap::Arm() {
    // Old timers go first; clearing after WatchAgain could also remove what the watch has just
    // scheduled.
    ClearTimers();
    WatchAgain({this, &PlayerSetTrap::Detonate});
}

void ProximityTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    InitPlayerSet(object_texts::kSetTrapTitle);
}

void ProximityTrap::Detonate() {
    if (Spring(*ownStimulus)) PlaySound(sounds::kSound167, {.noise = true});
}

void HiddenTargetTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    InitPlayerSet(kScreenTitle);
}

void HiddenTargetTrap::Detonate() {
    if (!Spring(*ownStimulus)) return;
    // Scheduled only after a hit, so a miss leaves the trap as it was set.
    Schedule(kScreenRearmFrames, {this, &HiddenTargetTrap::Rearm}, Repeat::No);
}

void RearmableMine::Init(GameObject& object) {
    UsableObject::Init(object);
    // The score listener is on the own stimulus, so the mine's victims earn nothing.
    mineStimulus = MakeStimulus(StimulusType::Swallow, kFloorTrapRadius);
    InitFloorTrap(object_texts::kSetTrapTitle);
    overlooksPlayer = false;
    ShowSet();
    Arm();
    // The mine starts out set, so there is nothing for the player to set until Detonate clears
    // this mark.
    MarkUsedUp();
}

void RearmableMine::Use() {
    UsableObject::Use();
    // Undoes the Track of Detonate, so the two must stay paired.
    UsableObjectFactory::GetInstance().Unregister(this);
    ShowSet();
    // The player is a target too, so these 50 frames are the time to step clear.
    Schedule(kMineArmFrames, {this, &RearmableMine::Arm}, Repeat::No);
}

void RearmableMine::Arm() {
    WatchAgain({this, &RearmableMine::Detonate});
}

void RearmableMine::Detonate() {
    if (!Spring(*mineStimulus)) return;
    PlaySound(sounds::kSound167, {.noise = true});
    ClearUsedUp();
    SetUsable(true);
    SetHintClip(HintClip::Usable);
    UsableObjectFactory::GetInstance().Track(this);
}

void Ambush::InitAmbush(float reach) {
    InitWatch(reach);
    SetHintClip(HintClip::Usable);
    creatureAnimator = AnimatorOf(idleChild);
    creatureParticles = idleChild->FindChild(kParticles)->GetComponent<ParticleSystem>();
}

void Ambush::Arm(HintClip hint) {
    ForceHint(hint);
    Watch({this, &Ambush::Attack});
}

void Ambush::Bite() {
    // Attached before the clip starts and left attached afterwards, so the handlers have to check
    // which clip has ended.
    creatureAnimator->onCompleted = {this, &Ambush::OnAttackDone};
    creatureAnimator->Play(kAttackClip);
    Emit();
}

void PopUpAmbush::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Swallow);
    InitAmbush(kPopUpReach);
    hitChild = FindChild(kHit);
    // Rolls 0 to 9, of which 5 to 9 turn it: an even chance.
    if (Random::Range(0, kTurnDie) >= kTurnDie / 2) TurnRound();
    Schedule(1, {this, &PopUpAmbush::Appear}, Repeat::No);
}

void PopUpAmbush::TurnRound() {
    // The hint must stay in front, and the right way round.
    const Vec3 hintPosition = hudAnchor->Position();
    levelObject->SetEulerAngles({0, 180, 0});
    hudAnchor->SetPosition(hintPosition);
    hudAnchor->SetEulerAngles({});
}

void PopUpAmbush::Appear() {
    creatureAnimator->Play(kIdleClip);
    Tween::From(Tweened::LocalScale(idleChild), kSeedlingScale, kPopUpSeconds).With(Ease::OutQuad);
    // Both tweens last one second; only this one reports its end, and that begins the watch.
    Tween::To(Tweened::LocalPosition(idleChild), activeChild->LocalPosition(), kPopUpSeconds)
        .With(Ease::InQuad)
        .OnComplete({this, &PopUpAmbush::Use});
}

void PopUpAmbush::Use() {
    UsableObject::Use();
    Arm(HintClip::Working);
    Schedule(kPopUpWatchFrames, {this, &PopUpAmbush::StopWatching}, Repeat::No);
}

void PopUpAmbush::Attack() {
    Bite();
    // Bite has to come first, as the count read here is that of its emission. With nobody hit, the
    // hit effects are left out.
    if (ownStimulus->ReactionCount == 0) return;
    Show(hitChild);
    creatureParticles->Play();
}

void PopUpAmbush::OnAttackDone() {
    // Without the check, the closing clip would fall back to idle when it ends.
    if (creatureAnimator->CurrentClipName() == kAttackClip) creatureAnimator->Play(kIdleClip);
}

void PopUpAmbush::StopWatching() {
    StandDown();
    creatureAnimator->Play(kCloseClip);
}

void LurkerAmbush::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Swallow, kLurkerReach).Sounds = sounds::kSound086;
    InitAmbush(kLurkerReach);
    ScheduleRefresh();
    FormatTitle(kLurkerTitle);
    // Taken before the creature first moves, as Retreat brings it back to this place.
    homePosition = idleChild->LocalPosition();
    Schedule(Random::Range(kMinLurkFrames, kMaxLurkFrames), {this, &LurkerAmbush::Emerge}, Repeat::No);
}

void LurkerAmbush::Emerge() {
    Log::Info("A lurker comes out");
    Show(idleChild);
    Approach();
}

void LurkerAmbush::Approach() {
    creatureAnimator->Play(kIdleClip);
    Tween::To(Tweened::LocalPosition(idleChild), activeChild->LocalPosition(), kSwimSeconds)
        .With(Ease::InOutSine)
        .OnComplete({this, &LurkerAmbush::Use});
}

void LurkerAmbush::Use() {
    UsableObject::Use();
    Arm(HintClip::Armed);
}

void LurkerAmbush::Attack() {
    // Standing down first makes this the only attack; the pop-up kind keeps watching instead.
    StandDown();
    Bite();
    creatureParticles->Play();
}

void LurkerAmbush::OnAttackDone() {
    // The clip name has to be read before Play changes it. Only the end of an attack starts the
    // way back.
    if (creatureAnimator->CurrentClipName() == kAttackClip) Retreat();
    creatureAnimator->Play(kIdleClip);
}

void LurkerAmbush::Retreat() {
    Tween::To(Tweened::LocalPosition(idleChild), homePosition, kSwimSeconds)
        .With(Ease::InOutSine)
        .OnComplete({this, [this] { Hide(idleChild); }});
}
