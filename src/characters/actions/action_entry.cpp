/*
 * Carries out a held action and times its cooldown. CopyFrom fills a blank entry with the
 * catalogue's rules and registers TickTriggers with the Scheduler. Perform then applies the
 * effect, stimulus and spawned object that the rules ask for, and queues the cooldown triggers
 * that the tick counts down. Of the two flags that make Perform refuse, OnCooldownEnd lifts busy
 * but leaves exhausted. Dispose undoes the registration and drops the pending triggers.
 */
#include "characters/actions/action_entry.h"

#include "characters/actions/action_catalog.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "foundation/line_of_sight.h"
#include "foundation/localized_text.h"
#include "foundation/scheduler.h"
#include "input/touch/touch_hud.h"
#include "npc/stimuli/stimulus_system.h"
#include "objects/base/usable_object_factory.h"
#include "objects/base/victims.h"
#include "session/level_session.h"
#include "ui/hud/action_bar.h"
#include "ui/hud/speech_bubble.h"

namespace {

const TextKey kNoWitness{"player.no_witness"};
constexpr int kRefusalFrames = 50;
constexpr float kWitnessRadius = 10;

const TextKey kToolName{"action.name.tool"};
const TextKey kChargeName{"action.name.charge"};
const TextKey kSmokeName{"action.name.smoke"};
const std::pair<ActionKind, TextKey> kNames[] = {
    {ActionKind::Mallet, TextKey{"action.name.mallet"}},
    {ActionKind::Disguise, TextKey{"action.name.disguise"}},
    {ActionKind::Overclock, TextKey{"action.name.overclock"}},
    {ActionKind::Solvent, TextKey{"action.name.solvent"}},
    {ActionKind::Flashbulb, TextKey{"action.name.flashbulb"}},
    {ActionKind::ArcWhip, TextKey{"action.name.arc_whip"}},
    {ActionKind::RustMite, TextKey{"action.name.rust_mite"}},
    {ActionKind::Prototype, TextKey{"action.name.prototype"}},
    {ActionKind::Overdrive, TextKey{"action.name.overdrive"}},
    {ActionKind::Charge, kChargeName},
    {ActionKind::ChargePack, kChargeName},
    {ActionKind::SmokeCan, kSmokeName},
    {ActionKind::SteamVeil, kSmokeName},
};

}  // namespace

ActionEntry::ActionEntry(Character& owner) : owner(owner) {}

// The reference points into kNames or to kToolName, which last as long as the program. Kinds
// without a row, such as Spanner or Fuse, get the tool name.
const TextKey& ActionEntry::DisplayNameKeyFor(ActionKind kind) {
    for (const auto& [named, key] : kNames) {
        if (named == kind) return key;
    }
    return kToolName;
}

std::string ActionEntry::GetDisplayName() const {
    return LocalizedText::Get(DisplayNameKeyFor(rules.kind));
}

// The rules are copied, but the stimulus object stays shared with the catalogue entry. Without a
// template no tick is registered.
void ActionEntry::CopyFrom(ActionKind kind) {
    const ActionEntry* original = ActionCatalog::GetInstance().FindById(kind);
    if (!original) return;
    rules = original->rules;
    Scheduler::AddSecondaryTick({this, &ActionEntry::TickTriggers});
}

void ActionEntry::Dispose() {
    Scheduler::RemoveSecondaryTick({this, &ActionEntry::TickTriggers});
    triggers.Clear();
}

bool ActionEntry::Perform() {
    if (exhausted || busy) return false;
    const CharacterPtr player = CharacterRegistry::GetPlayer();
    // Comes before the use is counted, so a refusal costs neither a use nor a cooldown.
    if (rules.needsWitness && !IsWitnessNearby()) {
        player->GetSpeechBubble()->Show(LocalizedText::Get(kNoWitness), kRefusalFrames);
        return false;
    }

    ++uses;
    busy = true;
    if (rules.effect != StatusEffectId::None) StatusEffects::AddInstance(player, MakeStatusEffect());
    if (rules.stimulus) StimulusSystem::Emit(*rules.stimulus, player, player->GetHeadPosition());
    // The use is already counted here: with maxUses 1, uses is now 1, 1 < 1 is false, and this
    // very use exhausts the entry.
    if (HasUsesLeft()) {
        LevelSession::GetActionBar().FlashSlotThen(rules.kind, {this, &ActionEntry::TintIfBusy});
    } else {
        exhausted = true;
        LevelSession::GetActionBar().FlashSlot(rules.kind);
    }
    if (!rules.spawn.prefabName.empty()) SpawnObject();

    // Until here busy was true, so a nested Perform on this entry was refused. It stays set only
    // if a cooldown will clear it.
    busy = rules.cooldown > 0;
    if (busy) {
        // Whole-number division: a cooldown of 100 gives 33, so the captions change at 33 and 66.
        // The end takes the full 100, not three thirds, which would be 99.
        const int third = rules.cooldown / 3;
        AddTrigger(third, {this, &ActionEntry::OnCooldownThird});
        AddTrigger(2 * third, {this, &ActionEntry::OnCooldownTwoThirds});
        AddTrigger(rules.cooldown, {this, &ActionEntry::OnCooldownEnd});
    }
    return true;
}

bool ActionEntry::IsWitnessNearby() {
    const Vec3 head = CharacterRegistry::GetPlayer()->GetHeadPosition();
    return std::ranges::any_of(victims::Near(head, kWitnessRadius), [&](const CharacterPtr& other) {
        return LineOfSight::CanSee(other->body.bodyObject, layers::kCharactersAndWallsMask, head,
                                   other->GetHeadPosition());
    });
}

// Needs an owner that a shared_ptr already holds. Entries built from a template alone have no
// owner.
std::shared_ptr<StatusEffect> ActionEntry::MakeStatusEffect() const {
    return std::make_shared<StatusEffect>(owner->shared_from_this(), rules.effect);
}

void ActionEntry::SpawnObject() const {
    UsableObjectFactory::GetInstance().Spawn({.prefabName = rules.spawn.prefabName,
                                              .type = rules.spawn.type,
                                              .grantedAction = rules.spawn.givesKind,
                                              .text = rules.spawn.prefabName,
                                              .position = owner->GetPosition()});
}

void ActionEntry::TintIfBusy() const {
    // The flag is read when the callback runs, not when Perform hands it over, so an action that
    // is no longer busy by then is not tinted.
    if (busy) LevelSession::GetActionBar().TintSlot(rules.kind);
}

void ActionEntry::OnCooldownThird() const {
    LevelSession::GetActionBar().SetSlotCaption(rules.kind, slot_captions::kOneThird);
}

void ActionEntry::OnCooldownTwoThirds() const {
    LevelSession::GetActionBar().SetSlotCaption(rules.kind, slot_captions::kTwoThirds);
}

void ActionEntry::OnCooldownEnd() {
    busy = false;
    LevelSession::GetActionBar().RestoreSlot(rules.kind);
    TouchHud::RefreshActionsButton();
}
