#pragma once

#include "characters/actions/action_kind.h"
#include "session/play_mode.h"

/// One thing of a kind that the profile holds locked or unlocked.
template <typename Id>
class UnlockEntry {
public:
    explicit UnlockEntry(Id id) : id(id) {}

    Id GetId() const { return id; }
    bool IsUnlocked() const { return unlocked; }
    void Unlock() { unlocked = true; }

    bool operator==(const UnlockEntry&) const = default;

private:
    Id id;
    bool unlocked = false;
};

using PlayModeEntry = UnlockEntry<PlayMode>;
using ActionUnlock = UnlockEntry<ActionKind>;
