#pragma once

#include <type_traits>

#include "characters/actions/action_kind.h"
#include "platform/core/log.h"
#include "session/play_mode.h"

/// One thing of a kind that the profile holds locked or unlocked.
template <typename Id>
class UnlockEntry {
public:
    explicit UnlockEntry(Id id, bool unlocked = false) : id(id), unlocked(unlocked) {}

    Id GetId() const { return id; }
    bool IsUnlocked() const { return unlocked; }
    /// A play mode tells the log; an action does not.
    void Unlock() {
        if constexpr (std::is_same_v<Id, PlayMode>) Log::Info("Play mode unlocked: {}", NameOf(id));
        unlocked = true;
    }

    bool operator==(const UnlockEntry&) const = default;

private:
    Id id;
    bool unlocked = false;
};

using PlayModeEntry = UnlockEntry<PlayMode>;
using ActionUnlock = UnlockEntry<ActionKind>;
