/*
 * Builds the yard that the NPC tests play in and the helpers that fill it. The start methods lead
 * to StartChanged, which lays the changes over the test level before the level starts; characters
 * are added afterwards.
 */
#include "npc/yard_test.h"

#include "objects/events/level_event_registry.h"
#include "platform/assets/resources.h"

void YardTest::StartCrowdedYard() {
    StartChanged({}, PlayMode::Inspector);
}

void YardTest::StartYard(std::string_view changes, PlayMode mode) {
    // The cast is set last, so a cast given in the changes is replaced by the lone player.
    StartChanged(Node::Parse(changes, "changes").Set("cast", Node::Parse("{player: [60, 76]}", "cast")), mode);
    Add({620, 80});
}

void YardTest::StartChanged(const Node& changes, PlayMode mode) {
    Resources& resources = Resources::GetInstance();
    Node level = resources.LoadYaml("levels/test_yard");
    // Replaces top-level keys whole, without merging: a new spots entry drops the old spots.
    for (const NodeEntry& entry : changes.Entries()) level.Set(entry.key.Text(), entry.value);
    // Has to precede StartLevel, which then finds the yard under the path of the first level.
    resources.SetYaml("levels/canteen", level);
    StartLevel(level_ids::kFirst, mode);
}

CharacterPtr YardTest::Add(Vec2 position, std::string_view tree, CharacterRole role) {
    const std::string body = role == CharacterRole::Guard ? "characters/foreman" : "characters/unit_01";
    return CharacterRegistry::SpawnCharacter(Resources::GetInstance().LoadPrefab(body), role, LoadTree(tree),
                                             LoadTree(tree), position.x, position.y);
}

CharacterPtr YardTest::AddWreck(Vec2 position) {
    CharacterPtr wreck = Add(position);
    wreck->Die();
    return wreck;
}

void YardTest::Place(const CharacterPtr& character, Vec2 position) {
    character->SetPosition(position.x, position.y, character->GetPosition().z);
}

bool YardTest::RunSteps(const CharacterPtr& character, const std::string& steps, int maxFrames) {
    const std::string file =
        "{variables: {Self: NpcList, Others: NpcList, Seconds: Float}, do: [SetSelfList, " + steps + ", Hold]}";
    // SetTree replaces whatever the character was running. Steps that need longer than maxFrames
    // also leave it playing, so true then means not failed yet.
    const Ref<Behavior> behavior = character->brain->behavior;
    behavior->SetTree(ExternalTree::Build("Steps", Node::Parse(file, "steps")));
    behavior->Play();
    Step(maxFrames);
    return behavior->IsPlaying();
}

bool YardTest::IsVanOut() {
    return LevelEventRegistry::GetInstance().IsCategory0Busy();
}
