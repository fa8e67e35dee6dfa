/*
 * Sets up and uses the game's machines and gadgets in bulk, once to see that a restart clears them
 * away in mid-run and once to hear that their strikes carry over the music. The list is gathered
 * from the scenery content on disk, so a machine added there is tested without a change here. Both
 * tests go through one helper that spawns a machine, puts a unit at its emit point, places the
 * player and uses it. The first test lets the machines run side by side for a parameterised number
 * of frames; the second restarts before each machine and records the mixer's output.
 */
#include <map>
#include <set>

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/actions/character_actions.h"
#include "npc/stimuli/stimulus.h"
#include "objects/kinds/runaways.h"
#include "platform/assets/node.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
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
    // The directory gives its files in no fixed order. Keying the map on the prefab keeps a
    // machine named by several files once, and sorts the list by name, so a machine keeps its
    // place in the yard from run to run. Should two files disagree on its type, the one read last
    // wins.
    for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "content/scenery")) {
        const Node scenery = Node::ParseFile(file.path());
        for (const NodeEntry& kind : scenery["objects"].Entries()) {
            const std::string& prefab = kind.key.Text();
            // An entry without a prefab file of its own is passed over, since machines are spawned
            // here by prefab name.
            if (!std::filesystem::exists(SourceDir() / "content/prefabs/objects" / (prefab + ".yaml"))) continue;
            const Node typeName = kind.value.IsMap() ? kind.value["type"] : Node();
            // The type is found by comparing names. An entry that is not a map, or whose type is
            // absent or unknown, matches nothing and stays out of the list.
            for (const ObjectType type : EnumValues<ObjectType>()) {
                if (typeName && NameOf(type) == typeName.Text()) typeOf[prefab] = type;
            }
        }
    }
    std::vector<Machine> machines{{"bunting", SceneryAlt}};
    for (const auto& [prefab, type] : typeOf) machines.push_back({prefab, type});
    return machines;
}

class MachineYardTest : public SetPieceTest {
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
        // The unit stands 4 to the right of the emit point, and for a disposer the player stands 6
        // to the left of the unit. With the emit point at x 100 that is 104 and 98, so the two
        // flank it.
        const Vec2 victimAt = Vec2(object->GetEmitPoint()) + Vec2(4, 0);
        AddUnit(victimAt);
        const bool disposes = object->GetStimulus().Type == StimulusType::Dispose;
        Place(Player(), disposes ? victimAt - Vec2(6, 0) : kShelter);
        if (const auto runaway = object.As<PassingHazard>()) runaway->Begin();
        object->Use();
        // It takes two uses to feed a trap that must first be woken.
        if (machine.type == ObjectType::SwallowTrap) object->Use();
        const CharacterPtr& taken = object->GetStimulus().LastReached;
        // Only a disposer must have killed by the time Use returns. For the others the first half
        // of the condition holds at once, as their strike may come many frames later.
        EXPECT_TRUE(!disposes || (taken && taken->state.IsDead())) << machine.prefab;
        Place(Player(), kShelter);
        return object;
    }
};

/// The parameter is how many frames the machines run before the restart.
class EveryObjectTest : public MachineYardTest, public testing::WithParamInterface<int> {};

// The restart falls at quite different stages of a machine's sequence. With the empty prefix and
// this naming, the frame count is what tells the runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(, EveryObjectTest, testing::Values(3, 70, 380, 700, 2000), testing::PrintToStringParamName());

TEST_P(EveryObjectTest, IsSpawnedAndUsedAndLeavesNothingBehindARestartInMidSequence) {
    StartYard("");
    Player()->GetActions().AddAndShow(ActionKind::Spanner);

    UsableObjectList spawned;
    std::set<ObjectType> types;
    for (const Machine& machine : EveryMachine()) {
        // The index sets the spot in a grid of 14 columns, 30 apart, with rows 20 apart. Machine
        // 15 gets column 1 of row 1, which is (60, 30). Passages go to the shelter instead.
        const auto place = static_cast<int>(spawned.size());
        const bool isPassage = NameOf(machine.type).ends_with("Passage");
        spawned.push_back(
            SpawnAndUse(machine, isPassage ? kShelter : Vec2(30 + place % 14 * 30, 10 + place / 14 * 20)));
        ASSERT_TRUE(spawned.back()) << machine.prefab;
        types.insert(spawned.back()->typeId);
    }
    // Equality with the whole enum means that a new object type fails here until some scenery or
    // the fixed list names a prefab for it.
    EXPECT_THAT(types, testing::UnorderedElementsAreArray(EnumValues<ObjectType>()));
    Step(GetParam());
    ASSERT_FALSE(LevelSession::Instance().ended);
    // Proof that the yard is making noise before the restart; without it the silence checked
    // afterwards would say little.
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

/// Hears the mix as the loudspeaker gets it.
class Ear final : public AudioSink {
public:
    // Listening lasts exactly as long as the object lives, so the scope of an Ear decides what it
    // records.
    Ear() { Audio::GetMixer().AddSink(*this); }
    ~Ear() override { Audio::GetMixer().RemoveSink(*this); }
    void Write(std::span<const float> samples) override { heard.insert(heard.end(), samples.begin(), samples.end()); }

    /// In decibels below full scale: all that was heard, and its loudest twentieth of a second.
    double Level() const { return LevelOf(0, heard.size()); }
    double LoudestMoment() const {
        // Three frames of interleaved samples, moved on by one frame at a time, so a short bang
        // that straddles two windows still falls whole into another. With less than one window
        // heard, the result stays at -200.
        constexpr std::size_t kWindow = Mixer::kSamplesPerFrame * Mixer::kChannels * 3;
        double loudest = -200;
        for (std::size_t at = 0; at + kWindow <= heard.size(); at += kWindow / 3) {
            loudest = std::max(loudest, LevelOf(at, at + kWindow));
        }
        return loudest;
    }

private:
    double LevelOf(std::size_t from, std::size_t to) const {
        // The tiny start value keeps the logarithm finite: silence, or an empty range divided by
        // 1, gives about -200 rather than minus infinity. A steady 0.1 has a mean energy of 0.01
        // and so gives -20.
        double energy = 1e-20;
        for (std::size_t i = from; i < to; ++i) energy += heard[i] * heard[i];
        return 10 * std::log10(energy / static_cast<double>(std::max<std::size_t>(to - from, 1)));
    }

    std::vector<float> heard;
};

TEST_F(MachineYardTest, EveryStrikeIsHeardOverTheLevelMusic) {
    StartYard("");
    Player()->GetActions().AddAndShow(ActionKind::Spanner);
    AudioManager& audio = AudioManager::Instance();
    int strikes = 0;
    for (const Machine& machine : EveryMachine()) {
        Restart();
        SoundEntry* music = audio.FindEntry(audio.IsPlaying(sounds::kMusic01) ? sounds::kMusic01 : sounds::kMusic01Alt);
        ASSERT_TRUE(music && music->source);
        // The round before turned the music down to zero, so the volume is set outright before the
        // reference level is measured.
        music->source->SetVolume(AudioManager::GetVolume(SoundCategory::LevelMusic));
        double musicLevel = 0;
        {
            Ear ear;
            Step(240);
            musicLevel = ear.Level();
        }
        // The music is taken out only to hear the machine alone; it plays on, and nothing else changes.
        music->source->SetVolume(0);
        // Listens from before the machine is used, so a strike that lands within Use itself is
        // recorded too.
        Ear ear;
        ASSERT_TRUE(SpawnAndUse(machine, {320, 180})) << machine.prefab;
        Step(300);
        const auto dead = [](const CharacterPtr& one) { return !one->state.isPlayer && one->state.IsDead(); };
        // Machines that killed nobody within the 300 frames have no strike to judge. The count
        // after the loop keeps this skip from emptying the test unnoticed.
        if (std::ranges::none_of(CharacterRegistry::GetAllCharacters(), dead)) continue;
        ++strikes;
        // Compares the loudest moment with the average of the music. A lead of 6 decibels is about
        // four times the energy.
        EXPECT_GT(ear.LoudestMoment() - musicLevel, 6) << machine.prefab;
    }
    EXPECT_GT(strikes, 40);
}

}  // namespace
