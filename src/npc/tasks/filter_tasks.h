#pragma once

#include <vector>

#include "characters/character_animation.h"
#include "characters/condition_code.h"
#include "characters/voice_type.h"
#include "npc/tasks/npc_list_task.h"

NAMED_ENUM(Requirement, Any = 0, Yes = 1, No = 2);

/// Succeeds when the list has members and every one passes every test that is set.
class NpcConditionFilterTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    TaskStatus OnUpdate() override;
    bool AlertPasses() const;
    bool Passes(const Character& character) const;
    bool ShowsAnimation(const Character& character) const;

    std::vector<ConditionCode> conditions;
    Requirement noItem{};
    Requirement noSource{};
    /// Tested only while there is an alert source.
    Requirement sourceDead{};
    Requirement sourceIsPlayer{};
    /// Tested only while the member carries an item.
    Requirement itemHeld{};
    Requirement noLink{};
    Requirement isPlayer{};
    Requirement interactionMark{};
    Requirement approachable{};
    Requirement flaggedTarget{};
    Requirement roleMarkC{};
    Requirement scriptFlagC{};
    VoiceType voice = VoiceType::None;
    Requirement showsAnimation{};
    CharacterAnimation animation = CharacterAnimation::Idle;
};

/// Succeeds when every member is in the room of that name. Without a name any room will do.
class RoomCheckTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void Validate(const Node& where, const VariableTable& variables) const override;
    void OnStart() override;
    void ActOn(NpcBrain& member) override;
    TaskStatus OnUpdate() override { return SucceedIf(result); }

    std::string room;
    bool result = false;
};
