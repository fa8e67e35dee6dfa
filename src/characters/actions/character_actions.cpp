/*
 * Holds a character's action and passes requests to perform it on to the entry. Add disposes of
 * the old entry before it makes the new one, so the list does not grow past one, and then resets
 * the action bar to match. The Perform methods only pick entries by kind or content;
 * ActionEntry::Perform itself refuses one that is busy or exhausted.
 */
#include "characters/actions/character_actions.h"

#include "characters/actions/action_entry.h"
#include "session/level_session.h"
#include "ui/hud/action_bar.h"

namespace {

/// Takes the list by value, since what an action spawns may hand the player another.
template <class Test>
void PerformWhere(CharacterActions::Entries entries, Test test) {
    // If Perform leads back to Add, the member list is cleared during this loop. The copied shared
    // pointers keep the running entry alive until the loop ends.
    for (const auto& entry : entries) {
        if (test(*entry)) entry->Perform();
    }
}

}  // namespace

void CharacterActions::Add(ActionKind kind) {
    DisposeAll();
    entries.push_back(std::make_shared<ActionEntry>(owner));
    entries.back()->CopyFrom(kind);
    ActionBar& bar = LevelSession::GetActionBar();
    bar.Clear();
    bar.AddSlot(kind);
}

void CharacterActions::AddAndShow(ActionKind kind) {
    Add(kind);
    LevelSession::GetActionBar().ShowSlot(kind);
}

bool CharacterActions::Has(ActionKind kind) const {
    return std::ranges::any_of(entries,
                               [&](const auto& entry) { return entry->GetId() == kind && entry->IsAvailable(); });
}

bool CharacterActions::HoldsKind(ActionKind kind) const {
    return std::ranges::count(entries, kind, &ActionEntry::GetId) > 0;
}

bool CharacterActions::HasReady() const {
    return std::ranges::any_of(entries, &ActionEntry::IsAvailable);
}

void CharacterActions::PerformById(ActionKind kind) {
    PerformWhere(entries, [kind](const ActionEntry& entry) { return entry.GetId() == kind; });
}

void CharacterActions::PerformReady() {
    PerformWhere(entries, [](const ActionEntry& entry) { return entry.HasStimulus(); });
}

void CharacterActions::PerformNext() {
    PerformWhere(entries, [](const ActionEntry& entry) { return entry.IsReady(); });
}

void CharacterActions::DisposeAll() {
    // The ticks are unregistered while the entries still exist, before the list lets go of them.
    for (const auto& entry : entries) entry->Dispose();
    entries.clear();
}
