#pragma once

#include "characters/character.h"
#include "input/prompts/button_prompt_set.h"
#include "objects/base/usable_object.h"
#include "platform/input/input.h"
#include "support/play_test.h"

/// The real game in an empty level, for putting a few things side by side. The floor is open but for one walled room
/// in the top right corner, in which a last target keeps the level from being won.
class ArenaTest : public PlayTest {
protected:
    /// Where the player starts.
    static constexpr Vec2 kMiddle{320, 180};
    static constexpr Rect kWalledRoom{520, 240, 80, 80};

    void StartArena(PlayMode mode = PlayMode::Inspector);

    static const CharacterPtr& Player();
    static void Place(const CharacterPtr& character, Vec2 point);
    /// One who stands still and notices nothing.
    static CharacterPtr AddUnit(Vec2 point, CharacterRole role = CharacterRole::Crowd);
    static Ref<UsableObject> AddObject(const std::string& prefabName, ObjectType type, Vec2 point = kMiddle);

    /// Lets the player's scans look round, and their prompts appear.
    void Scan();
    /// Steps the one frame in which the key is down.
    void Press(Key key);
    void Hold(Key key, int frames);
    /// Presses Space at whatever is in reach.
    void UseNearest();
    /// Whether the object's child at that path is switched on.
    static bool Shows(const Ref<UsableObject>& object, std::string_view path);
    /// "Glyph TEXT" of the prompt under that anchor of `prompts/button_prompts`; empty while it is hidden.
    static std::string Prompt(std::string_view anchor);
};
