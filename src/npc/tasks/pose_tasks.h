#pragma once

#include "characters/appearance/skin_variant.h"
#include "characters/character_animation.h"
#include "npc/tasks/npc_list_task.h"
#include "platform/behaviour/task_input.h"

// Tasks that change how their members look.

class PlayAnimationTask : public NpcListTask {
public:
    void Declare(Settings& settings) override;

protected:
    void ActOn(NpcBrain& member) override;

    CharacterAnimation animation = CharacterAnimation::Walk;
};

/// Can wait for the first member's clip to end.
class BodyAnimationTask final : public PlayAnimationTask {
    void Declare(Settings& settings) override;
    void OnStart() override;
    void ActOn(NpcBrain& member) override;
    TaskStatus OnUpdate() override { return RunUntil(done); }
    void Finish() { done = true; }

    bool wait = false;
    bool done = false;
};

/// Holds one frame of a clip.
class FreezeAnimationTask final : public PlayAnimationTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;

    int frame = 0;
};

/// A skin that lacks the variant leaves the result as the last run left it.
class SetSkinVariantTask final : public PlayAnimationTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;
    TaskStatus OnUpdate() override { return SucceedIf(result); }

    SkinVariant variant = SkinVariant::Default;
    bool result = false;
};

NAMED_ENUM(FacingMode, Left = 0, Right = 1, Random = 2);

/// Turns each member to one side.
class CharacterListTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;

    FacingMode mode = FacingMode::Random;
};

/// The base of the tasks that apply a vector, and skip their members without one.
class OffsetTask : public NpcListTask {
public:
    void Declare(Settings& settings) override;
    void Validate(const Node& where, const VariableTable& variables) const override;

protected:
    TaskInput<Vec3> vector;
};

/// Moves the point that a member sees from and is seen at.
class SetHeadOffsetTask final : public OffsetTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;

    bool zero = false;
};

/// Shifts a member's markers, or puts them back.
class RestorePositionTask final : public OffsetTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;

    bool restore = false;
};
