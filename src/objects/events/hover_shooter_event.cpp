/*
 * Fires beams from an arrived vehicle at living characters in range. OnStopped starts Shoot, which
 * repeats itself by timer and launches FireAt; that grows and fades a beam, then hands over to
 * Hit, which delivers the stimulus. The reaction count in the shared stimulus ends the firing, and
 * leaving sets it back to zero. Without a beam child the stimulus stays empty and nothing is
 * fired.
 */
#include "objects/events/hover_shooter_event.h"

#include "characters/character.h"
#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "npc/stimuli/stimulus_system.h"
#include "objects/base/victims.h"
#include "objects/events/event_names.h"
#include "objects/events/event_variants.h"
#include "objects/events/hover_events.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "platform/scene/coroutine.h"
#include "session/level_session.h"

namespace {

constexpr std::string_view kBeamChild = "Beam";
constexpr std::string_view kBeamParentChild = "Beams";

constexpr float kBobHeight = 1;
constexpr float kBobSeconds = 0.7F;
constexpr int kStimulusRadius = 30;
constexpr float kRange = 130;
constexpr int kShotFrames = 30;
constexpr int kHitsPerRun = 3;
/// The beam's picture points up.
constexpr int kBeamDegrees = 90;
constexpr float kBeamGrowthRate = 20;
constexpr float kBeamTolerance = 0.1F;
constexpr int kBeamFadeSteps = 20;

// One of the three marks is enough to be left alone.
bool IsSpared(const CharacterPtr& character) {
    const CharacterState& state = character->state;
    return state.flaggedTarget || state.roleMarkA || state.roleMarkB;
}

}  // namespace

void HoverShooterEvent::Init(GameObject& root) {
    DriveEvent::Init(root);
    pace = {.arriveSeconds = 2, .leaveEase = Ease::Linear, .leavesWithMarker = false};
    beamTemplate = root.FindChild(kBeamChild);
    beamParent = root.FindChild(kBeamParentChild);
    if (!beamTemplate) return;
    // The template itself stays hidden; FireAt shows copies of it.
    beamTemplate->SetActive(false);
    killInReach = false;
    BobForEver(root.FindChild(event_names::kBody), kBobHeight, kBobSeconds);
    stimulus.emplace(StimulusType::Shock).Radius = kStimulusRadius;
}

void HoverShooterEvent::SetOff() {
    ShowEventVariants(*rootObject, GetTags());
    Activate();
    StartEngine(sounds::kSound101);
    // Beams are aimed in the level's space, so their parent must undo a mirrored route.
    GameObjectUtil::SetLocalScale(beamParent, rootObject->LocalScale());
}

void HoverShooterEvent::OnStopped() {
    DriveEvent::OnStopped();
    if (stimulus) Shoot();
}

void HoverShooterEvent::OnLeaving() {
    if (stimulus) stimulus->ReactionCount = 0;
}

void HoverShooterEvent::OnGone() {
    Reset();
    StopEngine(sounds::kSound101);
}

// Picks from a fresh list each time and tries again 30 frames later, even when nobody was in
// range. Once three reactions are counted, no new timer is set and the firing ends.
void HoverShooterEvent::Shoot() {
    if (stimulus->ReactionCount >= kHitsPerRun) return;
    CharacterList candidates = victims::LivingNear(rootObject->Position(), kRange);
    std::erase_if(candidates, IsSpared);
    if (!candidates.empty()) StartCoroutine(FireAt(Random::Pick(candidates)));
    AddTimer(kShotFrames, {this, &HoverShooterEvent::Shoot}, Repeat::No);
}

// The target is taken by value, because the coroutine goes on after Shoot and its local list are
// gone. Muzzle and head are read once, so the beam does not follow a moving target.
Coroutine HoverShooterEvent::FireAt(CharacterPtr target) {
    const Vec3 muzzle = beamTemplate->Position();
    const Vec2 head = target->GetHeadPosition();
    const Ref<GameObject> beam = GameObject::Instantiate(*beamTemplate, beamParent);
    beam->SetPosition(muzzle);
    beam->SetLocalRotation(GameObjectUtil::RotationTowards(muzzle, head, kBeamDegrees));
    beam->SetActive(true);
    PlaySound(sounds::kSound168, SoundCategory::Noise);

    const Ref<Sprite> sprite = beam->GetComponent<Sprite>();
    if (!sprite) co_return;
    const Vec2 fullSize{sprite->Size().x, FlatDistance(muzzle, head)};
    while (FlatDistance(sprite->Size(), fullSize) > kBeamTolerance) {
        // Closes a share of the remaining gap each frame: at 0.02 seconds that is 0.02 * 20 = 0.4,
        // so a gap of 100 shrinks to 60, then to 36. The tolerance ends the loop without an exact
        // match.
        sprite->SetSize(Lerp(sprite->Size(), fullSize, Time::DeltaTime() * kBeamGrowthRate));
        co_await Wait::EndOfFrame();
    }
    // The hit comes when the fade is over, not when the beam reaches its full length.
    FadeOutAndHide(beam, {.steps = kBeamFadeSteps},
                   {this, [this, target, beam] { StartCoroutine(Hit(target, beam)); }});
}

Coroutine HoverShooterEvent::Hit(CharacterPtr target, Ref<GameObject> beam) {
    // Fades run on under the pause screen, where nobody may come to harm.
    while (LevelSession::Instance().paused) co_await Wait::EndOfFrame();
    StimulusSystem::React(target, *stimulus);
    beam->Destroy();
}
