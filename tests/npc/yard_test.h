#pragma once

#include "characters/character.h"
#include "characters/character_registry.h"
#include "npc/brain/npc_brain.h"
#include "session/level_session.h"
#include "support/play_test.h"

/// The real game in the level test_yard: a street, a hall with a call box at (140, 264), and a back room.
class YardTest : public PlayTest {
protected:
    static constexpr Vec2 kCallBox{140, 264};

    /// The yard with its crowd of six.
    void StartCrowdedYard();
    /// Only the player, on the street, and one dummy far down it that keeps the level from being won.
    /// The keys of `changes` replace those of the level.
    void StartYard(std::string_view changes = "{}", PlayMode mode = PlayMode::Inspector);

    /// Facing right.
    static CharacterPtr Add(Vec2 position, std::string_view tree = "Dummy", CharacterRole role = CharacterRole::Crowd);
    static CharacterPtr AddWreck(Vec2 position);
    static void Place(const CharacterPtr& character, Vec2 position);
    /// Runs the steps on the character until they are over, which must be within `maxFrames`. True on success.
    bool RunSteps(const CharacterPtr& character, const std::string& steps, int maxFrames = 5);

    static const CharacterPtr& Player() { return CharacterRegistry::GetPlayer(); }
    static CharacterPtr Warden() { return CharacterRegistry::FindActiveRole2(); }
    static LevelSession& Session() { return LevelSession::Instance(); }
    static std::string TreeOf(const CharacterPtr& character) { return character->brain->behavior->Tree()->Name(); }
    static bool IsVanOut();

private:
    void StartChanged(const Node& changes, PlayMode mode);
};
