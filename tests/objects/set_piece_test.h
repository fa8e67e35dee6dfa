/*
 * Builds a small yard level for tests of scripted actions and offers them ways to fire an action,
 * count a role and restart. StartYard comes first, since the other helpers work on the running
 * level.
 */
#pragma once

#include "characters/character_registry.h"
#include "session/level_session.h"
#include "session/objectives/scripted_actions.h"
#include "support/arena_test.h"

/// An open yard with a road along the bottom, and whatever a test adds to it in a level's own words.
class SetPieceTest : public ArenaTest {
protected:
    void StartYard(const std::string& additions) {
        SetContent("levels/yard", R"(
mood: bright
facade: brick
rooms:
  street: {rect: [0, 0, 640, 360], floor: pavement}
  cell: {rect: [520, 240, 600, 320], floor: planks, wall: plaster}
spots: {spot: {from: [40, 90], to: [160, 320], count: [4, 5]}}
cast: {player: [20, 340], crowd: {at: [560, 270], tree: Dummy}}
)");
        // The additions are pasted in as top-level lines, so they must begin with whole keys such
        // as `events:`.
        SetContent("levels/canteen", "extends: yard\n" + additions);
        StartLevel(level_ids::kFirst);
    }

    static void Run(ScriptedActionId action) { ScriptedActions::Get(action)(); }

    static int CountOf(CharacterRole role) {
        const auto hasRole = [role](const CharacterPtr& character) { return character->state.role == role; };
        return static_cast<int>(std::ranges::count_if(CharacterRegistry::GetAllCharacters(), hasRole));
    }

    void Restart() {
        // This reference goes empty once the old body is destroyed, which tells the new player
        // from the one before the restart.
        const Ref<GameObject> body = Player()->body.bodyObject;
        LevelSession::Instance().RestartWithNewSeed();
        ASSERT_TRUE(StepUntil([&] { return !body && Player() && Player()->body.bodyObject; }, 600));
        Step(60);
    }
};
