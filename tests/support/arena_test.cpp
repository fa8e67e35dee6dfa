/*
 * Builds a small level for a test and plays it through synthetic key events. StartArena supplies
 * the level's content, starts it and places the player, after which a test adds units and objects
 * around them. Press, Hold and UseNearest push input and step the engine so that the game can
 * react to it. Shows and Prompt then read the result back from the scene's objects.
 */
#include "support/arena_test.h"

#include "characters/character_registry.h"
#include "platform/assets/resources.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "session/level_session.h"

void ArenaTest::StartArena(PlayMode mode) {
    SetContent("levels/canteen", R"(
mood: bright
facade: brick
rooms:
  street: {rect: [0, 0, 640, 360], floor: pavement}
  cell: {rect: [520, 240, 600, 320], floor: planks, wall: plaster}
spots:
  spot: [[40, 320], [80, 320], [120, 320]]
cast:
  player: [320, 180]
  crowd: {at: [560, 270], count: 1, tree: Dummy}
)");
    StartLevel(level_ids::kFirst, mode);
    Place(Player(), kMiddle);
}

const CharacterPtr& ArenaTest::Player() {
    return CharacterRegistry::GetPlayer();
}

void ArenaTest::Place(const CharacterPtr& character, Vec2 point) {
    // The character keeps its own z: only x and y move.
    character->SetPosition(point.x, point.y, character->GetPosition().z);
}

CharacterPtr ArenaTest::AddUnit(Vec2 point, CharacterRole role) {
    const TreeRef standStill = LoadTree("PlayerIdle");
    return CharacterRegistry::SpawnCharacter(Resources::GetInstance().LoadPrefab("characters/unit_01"), role,
                                             standStill, standStill, point.x, point.y);
}

Ref<UsableObject> ArenaTest::AddObject(const std::string& prefabName, ObjectType type, Vec2 point) {
    return UsableObjectFactory::GetInstance().Spawn({.prefabName = prefabName, .type = type, .position = point});
}

void ArenaTest::Scan() {
    constexpr int kFramesToScanAndShow = 15;
    Step(kFramesToScanAndShow);
}

void ArenaTest::Press(Key key) {
    Input::PushKeyPress(key);
    Step();
}

void ArenaTest::Hold(Key key, int frames) {
    Input::Push(KeyEvent{key, true});
    Step(frames);
    // No step follows the release, so a test that needs a frame with the key up must step once
    // more itself.
    Input::Push(KeyEvent{key, false});
}

void ArenaTest::UseNearest() {
    // Scanning first gives the player's scans time to find the object; with the press, the call
    // steps 16 frames in all.
    Scan();
    Press(Key::Space);
}

bool ArenaTest::Shows(const Ref<UsableObject>& object, std::string_view path) {
    return object->levelObject->FindPath(path)->ActiveSelf();
}

std::string ArenaTest::Prompt(std::string_view anchor) {
    const Ref<GameObject> prompt = LevelSession::GetButtonPrompts()->Object().FindChild(anchor)->Child(0);
    // Tested before the clip and the text are read, so a hidden prompt gives an empty string
    // whatever it last held.
    if (!prompt->ActiveSelf()) return {};
    return std::string(prompt->GetComponentInChildren<SpriteAnimator>()->CurrentClipName()) + " " +
           prompt->GetComponentInChildren<Text>()->GetText();
}
