#pragma once

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "npc/brain/npc_brain.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"
#include "support/arena_test.h"

/// A running level in which nobody does anything unasked: a hall, a pool behind a door, and a vault without one.
/// It holds the player, out in the street, and `lastTarget`, who keeps the level from being won.
class CharacterTest : public ArenaTest {
protected:
    static constexpr Vec2 kHall{240, 200};
    static constexpr Vec2 kPool{440, 140};
    static constexpr Vec2 kVault{570, 200};

    void SetUp() override {
        ArenaTest::SetUp();
        SetContent("levels/canteen", R"(
            mood: bright
            facade: brick
            rooms:
              street: {rect: [0, 0, 640, 96], floor: pavement}
              hall: {rect: [120, 120, 360, 280], floor: planks, wall: plaster}
              pool: {rect: [368, 120, 520, 280], floor: planks, wall: plaster, id: Pool}
              vault: {rect: [528, 120, 616, 280], floor: planks, wall: plaster, id: Vault1}
            doors:
              front: {at: [240, 108], width: 32}
              pool: {at: [364, 232], width: 32}
            spots:
              spot: [{at: [164, 164], waypoint: [548, 164]}, {at: [596, 164], waypoint: [188, 164]}, [440, 220]]
            cast:
              player: [60, 76]
        )");
        StartLevel(1, mode);
        player = CharacterRegistry::GetPlayer();
        lastTarget = AddUnit({600, 76});
    }

    void TearDown() override {
        player = lastTarget = nullptr;
        ArenaTest::TearDown();
    }

    static CharacterPtr AddWarden(Vec2 at) { return AddUnit(at, CharacterRole::Responder); }
    static LevelSession& Session() { return LevelSession::Instance(); }
    static std::string_view ClipOf(const CharacterPtr& character) {
        return character->body.animator->CurrentClipName();
    }

    PlayMode mode = PlayMode::Inspector;
    CharacterPtr player;
    CharacterPtr lastTarget;
};
