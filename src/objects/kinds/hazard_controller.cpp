/*
 * Runs an eye that demands victims, and the units it fires to get them. Review checks the count at
 * a fixed interval; a shortfall leads through Anger to Punish, which fires a random unit. The unit
 * emits at its clip's event, credits the kills to the controller and later calls Activate, which
 * fires again until the quota is met. Feeding the eye through Use is the other way to meet it.
 * UpdateLook runs beside all this on its own timer, and the two sides share only the turningAlert
 * and calming flags.
 */
#include "objects/kinds/hazard_controller.h"

#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "foundation/game_object_util.h"
#include "foundation/localized_text.h"
#include "npc/stimuli/stimulus.h"
#include "objects/kinds/object_texts.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "session/objectives/scripted_actions.h"
#include "ui/hud/speech_bubble.h"

namespace {

const TextKey kSubmitTitle{"object.reviewer"};
const TextKey kReviewedPopup{"score.reviewed"};
const TextKey kQuotaMetLine{"reviewer.quota_met"};
const TextKey kQuotaShortLine{"reviewer.quota_short"};
const TextKey kAngryLine{"reviewer.angry"};
const TextKey kFedLine{"reviewer.fed"};
const PrefabName kSpeechBubble{"hud/speech_bubble"};

constexpr std::string_view kLookRoot = "Eye";
constexpr std::string_view kLookChildA = "Pupil";
constexpr std::string_view kLookChildB = "Iris";
constexpr std::string_view kLookCentre = "Screen";

constexpr int kShotRadius = 50;
constexpr int kFramesBetweenShots = 20;

constexpr int kFeedRadius = 70;
constexpr float kFeedReach = 40;
constexpr int kVictimQuota = 10;
/// By then the level has spawned its units.
constexpr int kCollectFrames = 5;
constexpr int kReviewFrames = 3000;
constexpr int kAngerFrames = 300;
constexpr int kPunishFrames = 200;
/// A punishment brings new characters in, so a level this full is let off.
constexpr int kMaxCharacters = 90;
constexpr int kSpeechFrames = 100;
constexpr Vec3 kBubblePlace{0, 80, -4.5F};
constexpr int kHideLookEvent = 1;

constexpr float kWatchDistance = 180;
constexpr Vec2 kLookRangeA{25, 12};
constexpr Vec2 kLookRangeB{8, 5};
constexpr float kLookSpeed = 1;
constexpr float kLookTolerance = 0.1F;
constexpr int kIdleAngles = 360;
constexpr Color kCalmColourA{0.55F, 0.83F, 1};
constexpr Color kAlertColourA{0.7F, 0.18F, 0.24F};
constexpr Color kCalmColourB{0.71F, 1, 0.93F};
constexpr Color kAlertColourB{1, 0.46F, 0.58F};
constexpr float kColourSpeed = 0.5F;
constexpr float kColourTolerance = 0.1F;

// The result is empty when the level has no controller, so callers test it before use.
Ref<HazardController> FindController() {
    return UsableObjectFactory::GetInstance().FindByTypeId(ObjectType::HazardController).As<HazardController>();
}

}  // namespace

void RemoteHazardUnit::Init(GameObject& object) {
    UsableObject::Init(object);
    hazardAnimator = AnimatorOf(idleChild);
    // The shot has a stimulus of its own, apart from ownStimulus, so its reactions can be counted
    // and credited separately.
    hazardStimulus = MakeStimulus(StimulusType::Shock, kShotRadius);
    scanLayerMask = layers::kSightMask;
    SetHintClip(HintClip::Usable);
    // On the own stimulus, which the unit never emits, so its kills pay nothing.
    AddStimulusListener(kVictimScore);
    FormatTitle(object_texts::kSetTrapTitle);
    SetVisualActive(true);
}

// Only starts the clip. The shot itself falls on the clip's event, and the clip's end leads on to
// the next shot.
void RemoteHazardUnit::Fire() {
    hazardAnimator->Play();
    hazardAnimator->onEvent = {this, &RemoteHazardUnit::OnHazardEvent};
    hazardAnimator->onCompleted = {this, &RemoteHazardUnit::OnHazardDone};
}

void RemoteHazardUnit::OnHazardEvent(int /*number*/) {
    EmitSecond(*hazardStimulus);
    PlaySound(sounds::kSound171, {.noise = true});
    // Must follow the emission, because it reads the reactions that the emission has counted.
    CreditKills();
}

void RemoteHazardUnit::CreditKills() {
    // Reads the counter and clears it in one step, so no kill is credited twice. After a shot with
    // 3 kills and another with 2, the controller receives 3 and then 2, not 3 and then 5.
    const int kills = std::exchange(hazardStimulus->ReactionCount, 0);
    if (const Ref<HazardController> controller = FindController()) controller->AddVictims(kills);
}

void RemoteHazardUnit::OnHazardDone() {
    hazardAnimator->StopAndResetFrame();
    Schedule(kFramesBetweenShots, &RemoteHazardUnit::ActivateController, Repeat::No);
}

void RemoteHazardUnit::OnDestroy() {
    // The stimulus is held by a shared pointer and may outlive the unit, so its lists are emptied
    // here.
    if (hazardStimulus) hazardStimulus->ClearLists();
}

void RemoteHazardUnit::ActivateController() {
    if (const Ref<HazardController> controller = FindController()) controller->Activate(nullptr);
}

void HazardController::Init(GameObject& object) {
    UsableObject::Init(object);
    activeAnimator = AnimatorOf(activeChild);
    InitDisposer(kFeedRadius, kSubmitTitle, kReviewedPopup).Sounds = sounds::kSound084;
    scanRadius = kFeedReach;
    scanLayerMask = layers::kSightMask;

    const Ref<GameObject> bubble = GameObjectUtil::InstantiatePrefab(kSpeechBubble, levelObject);
    speechBubble = bubble->GetComponent<SpeechBubble>();
    speechBubble->Init();
    bubble->SetLocalPosition(kBubblePlace);

    Schedule(kCollectFrames, {this, &HazardController::CollectUnits}, Repeat::No);
    Schedule(kReviewFrames, {this, &HazardController::Review}, Repeat::Yes);
    Schedule(1, {this, &HazardController::UpdateLook}, Repeat::Yes);
    // UpdateLook dereferences the parts found here, so this must be done before its first timer
    // step.
    InitLook();
}

bool HazardController::IsQuotaMet() const {
    return victimCount >= kVictimQuota;
}

void HazardController::CollectUnits() {
    for (const Ref<UsableObject>& object : UsableObjectFactory::GetInstance().GetAll()) {
        if (IsUnit(*object)) hazardUnits.push_back(object.As<RemoteHazardUnit>());
    }
}

void HazardController::Say(const TextKey& line) {
    speechBubble->Show(LocalizedText::Get(line), kSpeechFrames);
}

// A shortfall leaves a period of grace: anger comes 300 frames after the review and punishment 200
// frames later, so victims gained within those 500 frames still count. A met quota starts again
// from zero, and any surplus is lost.
void HazardController::Review() {
    if (IsQuotaMet()) {
        Say(kQuotaMetLine);
        victimCount = 0;
        return;
    }
    Say(kQuotaShortLine);
    if (CharacterRegistry::CountCharacters() < kMaxCharacters) {
        Schedule(kAngerFrames, {this, &HazardController::Anger}, Repeat::No);
    }
}

void HazardController::Anger() {
    turningAlert = true;
    Say(kAngryLine);
    Schedule(kPunishFrames, {this, &HazardController::Punish}, Repeat::No);
}

void HazardController::Punish() {
    // The quota is tested again because victims may have been fed or credited since the review.
    if (IsQuotaMet()) return;
    FireRandomUnit();
    ScriptedActions::Get(ScriptedActionId::SpawnStowaways)();
}

void HazardController::FireRandomUnit() {
    if (hazardUnits.empty()) return;
    // The index is used as drawn, so the upper bound has to be exclusive: three units give 0, 1 or
    // 2. The draw is independent each time, so the same unit may fire twice running.
    if (const Ref<RemoteHazardUnit>& unit = hazardUnits[Random::Range(0, static_cast<int>(hazardUnits.size()))]) {
        unit->Fire();
    }
}

// Decides whether the chain of shots goes on. With 4 victims counted, a shot that kills 3 makes 7
// and another unit is fired; 3 more make 10, so the eye calms down and the count returns to 0.
void HazardController::Activate(const Callback& done) {
    done();
    if (!IsQuotaMet()) {
        FireRandomUnit();
        return;
    }
    Calm();
    victimCount = 0;
}

void HazardController::Calm() {
    turningAlert = false;
    calming = true;
}

void HazardController::Use() {
    UsableObject::Use();
    Hide(idleChild);
    Show(activeChild);
    activeAnimator->Play();
    // The result does not affect the clip: it plays to its end even if no victim was taken, and
    // EndUse then makes the eye usable again.
    Feed();
    activeAnimator->onCompleted = {this, &HazardController::EndUse};
    activeAnimator->onEvent = {this, &HazardController::OnFeedEvent};
}

void HazardController::Feed() {
    if (!TakeVictim()) return;
    Schedule(kVanishFrames, {this, &HazardController::VanishVictim}, Repeat::No);
    // A wreck is swallowed too, but only the living count.
    if (std::exchange(ownStimulus->ReactionCount, 0) == 0) return;
    // Adds the whole quota instead of one, so a single living victim is enough from any count: 3
    // becomes 13. The count is not reset here but by the next Review or Activate that finds the
    // quota met.
    victimCount += kVictimQuota;
    Say(kFedLine);
    Calm();
}

void HazardController::EndUse() {
    activeAnimator->StopAndResetFrame();
    Rearm();
}

void HazardController::OnFeedEvent(int number) {
    // The clip switches the eye off and on: event 1 hides it, and any other event number shows it
    // again.
    SetShown(lookRoot, number != kHideLookEvent);
}

void HazardController::InitLook() {
    lookRoot = FindChild(kLookRoot);
    lookCentre = lookRoot->FindChild(kLookCentre);
    lookChildA = {lookRoot->FindChild(kLookChildA), kLookRangeA};
    lookChildB = {lookRoot->FindChild(kLookChildB), kLookRangeB};
    tintSpriteA = lookCentre->GetComponent<Sprite>();
    tintSpriteB = lookChildB.object->GetComponentInChildren<Sprite>();
    // The current colours are kept here as well as on the sprites, because FadeToward steps from
    // these values and never reads the sprites back.
    currentColourA = kCalmColourA;
    currentColourB = kCalmColourB;
    tintSpriteA->SetColor(currentColourA);
    tintSpriteB->SetColor(currentColourB);
}

void HazardController::UpdateLook() {
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    // Within 180 of the player's head the eye follows it. Otherwise, or without a player, it
    // drifts toward the idle angle; the call in the second condition does the moving, and its
    // result tells when to choose a new angle.
    if (player && glm::distance(lookCentre->Position(), player->GetHeadPosition()) <= kWatchDistance) {
        LookAt(player->GetHeadPosition());
    } else if (MoveLook(idleLookAngle)) {
        NewIdleAngle();
    }

    if (turningAlert) FadeToAlert();
    if (calming) FadeToCalm();
}

void HazardController::LookAt(Vec2 point) const {
    const Vec2 toPoint = point - Vec2(lookCentre->Position());
    MoveLook(std::atan2(toPoint.y, toPoint.x));
}

void HazardController::NewIdleAngle() {
    // Whole radians wrap round to directions all over the circle.
    idleLookAngle = static_cast<float>(Random::Range(0, kIdleAngles));
}

void HazardController::FadeToAlert() {
    if (!FadeToward(kAlertColourA, kAlertColourB)) EndAlertFade();
}

void HazardController::FadeToCalm() {
    if (!FadeToward(kCalmColourA, kCalmColourB)) EndCalmFade();
}

bool HazardController::MoveLook(float angle) const {
    // Both parts are moved before the results are joined. Calling them inside the && would stop
    // the second part from moving for as long as the first was still on its way.
    const bool arrivedA = lookChildA.MoveToward(angle);
    const bool arrivedB = lookChildB.MoveToward(angle);
    return arrivedA && arrivedB;
}

bool HazardController::LookPart::MoveToward(float angle) const {
    // The range stretches the unit circle into an ellipse. With a range of 25 by 12, angle 0 gives
    // (25, 0) and a quarter turn gives (0, 12).
    const Vec3 target(Vec2(std::cos(angle), std::sin(angle)) * range, 0);
    // Covers a share of the remaining way each step, so the part slows down as it comes near and
    // may never land exactly on the target. That is why arrival is judged by a tolerance.
    const Vec3 to = Lerp(object->LocalPosition(), target, Time::DeltaTime() * kLookSpeed);
    object->SetLocalPosition(to);
    return glm::distance(to, target) < kLookTolerance;
}

bool HazardController::FadeToward(Color colourA, Color colourB) {
    const Color& now = currentColourA;
    // Only the first sprite's colour decides when the fade ends, by its widest channel. From calm
    // to alert the gaps are 0.15, 0.65 and 0.76, so blue decides, and the fade stops once that gap
    // is 0.1 or less. The second sprite moves by the same share and stops at the same time.
    const float gap = std::max({std::abs(now.r - colourA.r), std::abs(now.g - colourA.g), std::abs(now.b - colourA.b)});
    if (gap <= kColourTolerance) return false;
    const float share = Time::DeltaTime() * kColourSpeed;
    currentColourA = Lerp(currentColourA, colourA, share);
    currentColourB = Lerp(currentColourB, colourB, share);
    tintSpriteA->SetColor(currentColourA);
    tintSpriteB->SetColor(currentColourB);
    return true;
}
