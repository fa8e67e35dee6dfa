#pragma once

#include "npc/stimuli/stimulus_type.h"
#include "npc/tasks/npc_list_task.h"

NAMED_ENUM(FlagChange, Leave = 0, Set = 1, Clear = 2);

/// Sets or clears flags of each member's CharacterState.
class SetStateFlagsTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;

    FlagChange agitated{};
    FlagChange knockedOut{};
    FlagChange flaggedTarget{};
    FlagChange scriptFlagC{};
    FlagChange alerted{};
    FlagChange scriptFlag{};
    FlagChange engaged{};
    FlagChange scriptFlagB{};
    FlagChange marked{};
    FlagChange incapacitated{};
    FlagChange approachable{};
    FlagChange hidden{};
    /// Can only be set.
    FlagChange noRespond{};
    FlagChange corpseRemoved{};
};

/// Makes each member react to a stimulus, without a sound and wherever it is.
class ApplyStimulusTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;

    StimulusType type = StimulusType::Strike;
};
