#pragma once

#include <vector>

#include "characters/character_registry.h"
#include "foundation/localized_text.h"
#include "npc/tasks/npc_list_task.h"

// Both tasks pass the one throttle that all characters share, so a group usually yields one line or one sound.

/// Has each member say one of its `lines`. With none, nothing is said.
class SayLineTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void OnStart() override;
    void ActOn(NpcBrain& member) override;
    std::string DrawLine() const;

    std::vector<LocalizedTextRef> lines;
    Throttle throttle;
    /// Says the tree's variable Speech, or `text` if there is none, at any distance.
    bool fromVariable = false;
    std::string text;
};

NAMED_ENUM(SoundMode, Play = 0, Stop = 1);

/// Plays one of its sounds at each member, or stops the first.
class NpcSoundTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;

    std::vector<SoundName> soundNames;
    SoundMode mode = SoundMode::Play;
    bool looped = false;
    Throttle throttle;
};
