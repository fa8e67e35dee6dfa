/*
 * Three machines that dispose of somebody the player brings along, each driven from its Use. The
 * stash accepts only a body that is linked to the player and already killed, while the two
 * disposers leave the choice of victim to TakeVictim. The body vanishes some frames after the use,
 * not at once. The stash and the first disposer rearm by timer, and the second disposer rearms
 * itself when it finds that it holds no victim.
 */
#include "objects/kinds/close_kills.h"

#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "foundation/scheduler.h"
#include "npc/brain/npc_brain.h"
#include "npc/stimuli/stimulus.h"
#include "objects/base/victims.h"

namespace {

const TextKey kStashTitle{"object.stash"};
const TextKey kPackTitle{"object.vacuum_packer"};
const TextKey kToastTitle{"object.waffle_iron"};
const TextKey kStashedPopup{"score.tidied_away"};
const TextKey kPackedPopup{"score.kept_fresh"};
const TextKey kToastedPopup{"score.waffled"};
const TextKey kNothingCarried{"player.nothing_to_stash"};
const TextKey kStillAlive{"player.still_ticking"};

constexpr int kStashScore = 30;
// Well under kReloadFrames, so a body is gone 134 frames before the stash is ready for the next.
constexpr int kStashVanishFrames = 66;
constexpr int kReloadFrames = 200;
constexpr int kKillRadius = 25;

}  // namespace

void CorpseStash::Init(GameObject& object) {
    UsableObject::Init(object);
    // The carrier would often hide the wreck from it, and lose the score.
    SetStimulus(StimulusType::Tripwire).NeedsLineOfSight = false;
    AddStimulusListener(kStashScore, kStashedPopup);
    scanLayerMask = layers::kSightMask;
    ScheduleRefresh();
    FormatTitle(kStashTitle);
}

void CorpseStash::Use() {
    UsableObject::Use();
    const CharacterPtr player = CharacterRegistry::GetPlayer();
    const CharacterPtr body = player ? player->state.GetLinkedCharacter() : nullptr;
    // A missing player and empty hands end alike here, with body null. UsableObject::Use has
    // already run, so a refusal has to rearm the stash itself: the timer that does so is set only
    // further down.
    if (!body || !CharacterConditions::Check(body, ConditionCode::Killed)) {
        Say(body ? kStillAlive : kNothingCarried);
        Rearm();
        return;
    }
    // Has to come before EmitAt, or it would be too late to spare the player.
    ExcludePlayer(*ownStimulus);
    player->brain->StashCarried(body, {this, &CorpseStash::OnStashed});
    EmitAt(GetPosition());
    Schedule(kReloadFrames, {this, &UsableObject::Rearm}, Repeat::No);
    // The lambda keeps its own copy of body, because the local one is gone by the time the 66
    // frames are up.
    Scheduler::CallAfterFrames(kStashVanishFrames, "stashed body", {this, [body] { VanishBody(body); }});
}

void CorpseStash::OnStashed() {
    Hide(idleChild);
    Show(usedChild);
}

void CorpseStash::VanishBody(const CharacterPtr& body) {
    victims::Vanish(body);
}

void ReusableCloseKill::Init(GameObject& object) {
    UsableObject::Init(object);
    InitDisposer(kKillRadius, kPackTitle, kPackedPopup);
    scanLayerMask = layers::kSightMask;
}

void ReusableCloseKill::Use() {
    UsableObject::Use();
    Fire();
    // Set whether or not Fire took a victim, so an empty go costs the same 200 frames.
    Schedule(kReloadFrames, {this, &ReusableCloseKill::Ready}, Repeat::No);
}

void ReusableCloseKill::Fire() {
    ShowOnly(usedChild);
    if (!TakeVictim()) return;

    Scheduler::CallAfterFrames(kVanishFrames, "close kill victim", {this, &ReusableCloseKill::VanishVictim});
    if (Victim()) PlaySound(Victim()->GetTrapSounds(), {.follows = false});
}

void CloseKill::Init(GameObject& object) {
    UsableObject::Init(object);
    InitDisposer(kKillRadius, kToastTitle, kToastedPopup).Sounds = sounds::kSound084;
    scanLayerMask = layers::kSightMask;
}

void CloseKill::Use() {
    UsableObject::Use();
    Fire();
}

void CloseKill::Fire() {
    ShowOnly(usedChild);
    if (!TakeVictim()) return;
    // Cleared before the next line, as clearing afterwards would cancel the vanishing too.
    ClearTimers();
    Schedule(kVanishFrames, {this, &CloseKill::VanishVictim}, Repeat::No);
    if (Victim()) return;
    Rearm();
    SayNoTarget();
}

// Fire schedules this version by its class name, so the base's disposal is followed by the change
// to the used look.
void CloseKill::VanishVictim() {
    BodyDisposer::VanishVictim();
    Hide(idleChild);
    Show(usedChild);
}
