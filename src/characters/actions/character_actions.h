#pragma once

#include <memory>
#include <vector>

#include "characters/actions/action_kind.h"

class ActionEntry;
class Character;

/// The actions that a character holds: at most one, and in practice only the player's.
class CharacterActions {
public:
    using Entries = std::vector<std::shared_ptr<ActionEntry>>;

    explicit CharacterActions(Character& owner) : owner(owner) {}

    /// Replaces whatever was held, in the action bar too.
    void Add(ActionKind kind);
    void AddAndShow(ActionKind kind);

    /// Held, and ready to be performed.
    bool Has(ActionKind kind) const;
    /// Held, even if cooling down or used up.
    bool HoldsKind(ActionKind kind) const;
    bool HasReady() const;

    void PerformById(ActionKind kind);
    /// Performs the ready actions that emit a stimulus.
    void PerformReady();
    /// Performs every ready action.
    void PerformNext();

    const Entries& GetEntries() const { return entries; }
    void DisposeAll();

private:
    Character& owner;
    Entries entries;
};
