#pragma once

#include <memory>
#include <string>

#include "characters/actions/action_kind.h"
#include "characters/effects/status_effect_id.h"
#include "foundation/countdown_trigger.h"
#include "objects/base/object_type.h"
#include "platform/assets/content_name.h"

class Character;
class StatusEffect;
struct Stimulus;

/// What performing an action does, and how often it may be done.
struct ActionTemplate {
    /// A usable object that appears where the player stands.
    struct Spawn {
        std::string prefabName;
        ObjectType type{};
        ActionKind givesKind = ActionKind::None;
    };

    ActionKind kind = ActionKind::None;
    std::string title{};
    std::shared_ptr<Stimulus> stimulus{};
    StatusEffectId effect = StatusEffectId::None;
    Spawn spawn{};
    int maxUses = 1000;
    /// In frames.
    int cooldown = 0;
    /// It takes somebody within arm's length.
    bool needsWitness = false;
};

/// One action, as the catalogue lists it or as a character holds it. A held one is ready, busy while it cools down,
/// or exhausted for good.
class ActionEntry : public Tracked {
public:
    explicit ActionEntry(ActionTemplate rules) : rules(std::move(rules)) {}
    /// Blank until CopyFrom.
    explicit ActionEntry(Character& owner);

    static const TextKey& DisplayNameKeyFor(ActionKind kind);

    /// Leaves the entry blank when the catalogue has no such kind.
    void CopyFrom(ActionKind kind);
    void Dispose();

    /// False when it is not available, or needs somebody nearby and there is nobody.
    bool Perform();
    void TickTriggers() { triggers.Tick(); }
    void TintIfBusy() const;

    bool IsAvailable() const { return !exhausted && !busy && HasUsesLeft(); }
    /// Available, and not blank.
    bool IsReady() const { return IsAvailable() && rules.kind != ActionKind::None; }
    bool HasUsesLeft() const { return uses < rules.maxUses; }
    bool HasStimulus() const { return rules.stimulus != nullptr; }
    ActionKind GetId() const { return rules.kind; }
    const std::string& GetTitle() const { return rules.title; }
    const ActionTemplate::Spawn& GetSpawn() const { return rules.spawn; }
    std::string GetDisplayName() const;

private:
    static bool IsWitnessNearby();
    /// A new one for each use, since an effect that has run out cannot start again.
    std::shared_ptr<StatusEffect> MakeStatusEffect() const;
    void SpawnObject() const;

    void AddTrigger(int frames, Callback action) { triggers.Add(frames, std::move(action), Repeat::No); }
    void OnCooldownThird() const;
    void OnCooldownTwoThirds() const;
    void OnCooldownEnd();

    ActionTemplate rules;
    Ref<Character> owner;
    TriggerList triggers;
    int uses = 0;
    bool exhausted = false;
    bool busy = false;
};
