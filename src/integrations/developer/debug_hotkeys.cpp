/*
 * Lets a developer trigger scripted actions and other effects from the keyboard. Update polls the
 * keys: first the one that kills flagged characters, then the action table, then the one that
 * gathers characters around the player. Keys pressed in the same frame all take effect, in that
 * order.
 */
#include "integrations/developer/debug_hotkeys.h"

#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/rooms/level_map.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "session/objectives/scripted_actions.h"

namespace {

// The size must match the entries, since a larger one would add value-initialised pairs that
// Update polls too. Digit2 is absent because Update handles it itself.
constexpr std::array<std::pair<Key, ScriptedActionId>, 17> kActionKeys{{
    {Key::Digit1, ScriptedActionId::Customers},
    {Key::Digit3, ScriptedActionId::Parade},
    {Key::Digit4, ScriptedActionId::Procession},
    {Key::Digit5, ScriptedActionId::NightShift},
    {Key::Digit6, ScriptedActionId::Delegation},
    {Key::Digit7, ScriptedActionId::Repairers},
    {Key::Digit8, ScriptedActionId::Bystanders},
    {Key::Digit9, ScriptedActionId::Guards},
    {Key::Digit0, ScriptedActionId::Apprentices},
    {Key::Z, ScriptedActionId::Pensioners},
    {Key::X, ScriptedActionId::SpawnGatecrashers},
    {Key::C, ScriptedActionId::SpawnStowaways},
    {Key::V, ScriptedActionId::Guests},
    {Key::B, ScriptedActionId::UseDroppingCrusher},
    {Key::N, ScriptedActionId::UseSweepCrusher},
    {Key::M, ScriptedActionId::Visitors},
    {Key::A, ScriptedActionId::Sightseers},
}};

}  // namespace

void DebugHotkeys::Update() {
    if (Input::GetKeyDown(Key::Digit2)) {
        for (const CharacterPtr& character : CharacterRegistry::GetAllCharacters()) {
            if (character->state.flaggedTarget) character->Die();
        }
    }
    for (const auto& [key, action] : kActionKeys) {
        if (!Input::GetKeyDown(key)) continue;
        // Get returns something callable, and the second pair of parentheses runs it.
        ScriptedActions::Get(action)();
        Log::Info("Hotkey: {}", NameOf(action));
    }
    // The player is tested first, so without one the key does nothing and GetRoom is not reached.
    if (const CharacterPtr& player = CharacterRegistry::GetPlayer(); player && Input::GetKeyDown(Key::Backspace)) {
        LevelMap::RunRoomCommand(RoomCommandKind::FetchOneEach, {player->GetRoom()});
        Log::Info("Hotkey: gathering in room {}", ToInt(player->GetRoom()));
    }
}
