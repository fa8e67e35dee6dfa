#include <yaml-cpp/yaml.h>

#include <map>
#include <set>

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/actions/character_actions.h"
#include "npc/stimuli/stimulus.h"
#include "objects/kinds/runaways.h"
#include "set_piece_test.h"
#include "support/test_paths.h"

namespace {

struct Machine {
    std::string prefab;
    ObjectType type;
};

/// All that a level can name, and all that a gadget leaves behind.
std::vector<Machine> EveryMachine() {
    using enum ObjectType;
    std::map<std::string, ObjectType> typeOf{
        {"planted_charge", TimedCharge},     {"spilt_solvent", DelayedHazardEmitter}, {"smoke_can", TimedStatusCloud},
        {"flashbulb", DelayedKnockoutBlast}, {"rust_mite", StartupStatusSource},      {"overdrive", FinaleStarter},
        {"pickups/Mallet", ActionPickup}};
    for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "content/scenery")) {
        for (const auto& kind : YAML::LoadFile(file.path())["objects"]) {
            const auto prefab = kind.first.as<std::string>();
            if (!std::filesystem::exists(SourceDir() / "content/prefabs/objects" / (prefab + ".yaml"))) continue;
            for (const ObjectType type : EnumValues<ObjectType>()) {
                if (NameOf(type) == kind.second["type"].as<std::string>("")) typeOf[prefab] = type;
            }
        }
    }
    std::vector<Machine> machines{{"bunting", SceneryAlt}};
    for (const auto& [prefab, type] : typeOf) machines.push_back({prefab, type});
    return machines;
}

/// The parameter is how many frames the machines run before the restart.
class EveryObjectTest : public SetPieceTest, public testing::WithParamInterface<int> {
protected:
    /// Out of reach of every blast and every lane.
    static constexpr Vec2 kShelter{620, 340};

    /// With a unit for it to strike. A disposer takes only from beside the player, whom it spares.
    static Ref<UsableObject> SpawnAndUse(const Machine& machine, Vec2 point) {
        const Ref<UsableObject> object = UsableObjectFactory::GetInstance().Spawn({.prefabName = machine.prefab,
                                                                                   .type = machine.type,
                                                                                   .grantedAction = ActionKind::Mallet,
                                                                                   .position = point});
        if (!object) return nullptr;
        const Vec2 victimAt = Vec2(object->GetEmitPoint()) + Vec2(4, 0);
        AddUnit(victimAt);
        const bool disposes = object->GetStimulus().Type == StimulusType::Dispose;
        Place(Player(), disposes ? victimAt - Vec2(6, 0) : kShelter);
        if (const auto runaway = object.As<PassingHazard>()) runaway->Begin();
        object->Use();
        // It takes two uses to feed a trap that must first be woken.
        if (machine.type == ObjectType::SwallowTrap) object->Use();
        const CharacterPtr& taken = object->GetStimulus().LastReached;
        EXPECT_TRUE(!disposes || (taken && taken->state.IsDead())) << machine.prefab;
        Place(Player(), kShelter);
        return object;
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryObjectTest, testing::Values(3, 70, 380, 700, 2000), testing::PrintToStringParamName());

TEST_P(EveryObjectTest, IsSpawnedAndUsedAndLeavesNothingBehindARestartInMidSequence) {
    StartYard("");
    Player()->GetActions().AddAndShow(ActionKind::Spanner);

    UsableObjectList spawned;
    std::set<ObjectType> types;
    for (const Machine& machine : EveryMachine()) {
        const auto place = static_cast<int>(spawned.size());
        const bool isPassage = NameOf(machine.type).ends_with("Passage");
        spawned.push_back(
            SpawnAndUse(machine, isPassage ? kShelter : Vec2(30 + place % 14 * 30, 10 + place / 14 * 20)));
        ASSERT_TRUE(spawned.back()) << machine.prefab;
        types.insert(spawned.back()->typeId);
    }
    EXPECT_THAT(types, testing::UnorderedElementsAreArray(EnumValues<ObjectType>()));
    Step(GetParam());
    ASSERT_FALSE(LevelSession::Instance().ended);
    EXPECT_TRUE(AudioManager::Instance().IsPlaying(sounds::kSound119));

    Restart();
    // Long enough for anything that was left counting to go off, and log an error over its lost object.
    Step(400);
    EXPECT_TRUE(std::ranges::none_of(spawned, [](const Ref<UsableObject>& one) { return bool(one); }));
    for (const SoundDefinition* sound : sounds::All()) {
        if (!sound->clipPath.ends_with("_loop")) continue;
        EXPECT_FALSE(AudioManager::Instance().IsPlaying(*sound)) << sound->clipPath;
    }
    EXPECT_TRUE(LevelSession::Instance().inputEnabled);
    EXPECT_FALSE(Player()->state.IsAlerted());
    EXPECT_EQ(LevelSession::Instance().GetObjectScore(), 0);
}

}  // namespace
