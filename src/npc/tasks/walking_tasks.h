#pragma once

#include "characters/character_animation.h"
#include "characters/movement_type.h"
#include "npc/tasks/npc_list_task.h"

class SetSpeedTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;

    MovementType movement = MovementType::Stand;
};

/// Stops each member and marks its item used.
class UseCarriedItemTask final : public NpcListTask {
    void ActOn(NpcBrain& member) override;
};

/// Walks each member to the item it carries, and succeeds when the first arrives. Fails when none has anywhere to go.
class WalkToItemTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void OnStart() override;
    void ActOn(NpcBrain& member) override;
    TaskStatus OnUpdate() override;
    void OnArrival(NpcBrain& member);
    void Settle(NpcBrain& member);

    MovementType movement = MovementType::Stand;
    bool follow = false;
    bool staggerOnArrival = false;
    CharacterAnimation walkAnimation = CharacterAnimation::Walk;
    CharacterAnimation arrivalAnimation = CharacterAnimation::Idle;
    bool anySent = false;
    bool arrived = false;
};

/// Sends each member to its present move target. It fails, rather than runs, until the first one arrives, so poll it.
class MoveListToTargetTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void OnStart() override;
    void ActOn(NpcBrain& member) override;
    TaskStatus OnUpdate() override;

    MovementType movement = MovementType::Walk;
    CharacterAnimation animation = CharacterAnimation::Walk;
    bool started = false;
    bool arrived = false;
};

NAMED_ENUM(SeekKind, Unchanged = 0, SceneObject = 1, Character = 2, UsableObject = 3, CarriedItem = 4, Spawner = 5);

/// Walks each member to the first of the list `targets`, or else to a target of some kind. Succeeds when the first
/// arrives; fails when one runs out of frames. While the player is wanted, a responder has as many frames as the
/// alert level.
class SeekTargetTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void Validate(const Node& where, const VariableTable& variables) const override;
    void OnStart() override;
    void ActOn(NpcBrain& member) override;
    TaskStatus OnUpdate() override;
    Ref<GameObject> ChooseTarget(const CharacterPtr& character) const;

    std::string targets;
    SeekKind kind = SeekKind::Character;
    std::string namePrefix = "inspector";
    bool follow = true;
    int walkFrames = 0;
    int arriveDistance = 10;
    /// A member that starts this near to arriving does not move at all.
    int skipMargin = 0;
    MovementType movement = MovementType::Walk;
    CharacterAnimation startAnimation = CharacterAnimation::Walk;
    CharacterAnimation arrivalAnimation = CharacterAnimation::Idle;
    NpcList skipped;
    bool done = false;
};

/// Walks the player to the item it carries, the tap marker. It fails on arrival.
class TouchPlayerTask final : public Task {
    void Declare(Settings& settings) override;
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void AdjustPace();
    void OnArrival();

    Ref<NpcBrain> control;
    bool follow = true;
    int arriveDistance = 2;
    CharacterAnimation arrivalAnimation = CharacterAnimation::Idle;
    float speedFactor = 1.85F;
    bool done = false;
};
