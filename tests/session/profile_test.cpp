/*
 * Checks that a player's progress survives storage: the byte format, the upgrade of older files,
 * interrupted saves and damaged input. Played builds a profile, the codec encodes it, the helpers
 * alter its bytes where a test needs an older or broken file, and the save manager reads the
 * result back through Files. The layer under Files can be exchanged for one that fails or one in
 * memory, so a test stores its input before it installs the failing one.
 */
#include <fmt/format.h>

#include <limits>
#include <map>
#include <optional>

#include "platform/input/input.h"
#include "platform/render/text.h"
#include "platform/scene/scene.h"
#include "platform/services/dialogs.h"
#include "platform/services/files.h"
#include "session/profile/nrbf/format.h"
#include "session/profile/profile_codec.h"
#include "session/profile/save_manager.h"
#include "support/game_test.h"

using namespace std::string_literals;

namespace {

// Four bytes, lowest first. Only the low byte is filled, so the value has to lie between 0 and
// 255: 21 becomes 15 00 00 00.
std::string Int32(int value) {
    return {static_cast<char>(value), 0, 0, 0};
}

// Replaces the first match. If there is none, replace throws std::out_of_range, so a test cannot
// go on with unchanged bytes unnoticed.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    return bytes.replace(bytes.find(from), from.size(), to);
}

// Looks for the stage 2 and version 10 that a newly encoded profile holds side by side. If the
// codec writes other numbers, this pattern has to follow.
std::string WithStageAndVersion(const std::string& bytes, int stage, int version) {
    return Replaced(bytes, Int32(2) + Int32(10), Int32(stage) + Int32(version));
}

// The result depends on the argument alone, so two calls can be compared. Played(3) has won levels
// 0 to 2, and record 2 holds a score of 4002 and a time of 298.
PlayerProfile Played(int wins) {
    PlayerProfile profile;
    for (int level = 0; level < wins; ++level) {
        LevelRecord& record = *profile.GetCurrentRecord();
        record.SetBestScore(4000 + level);
        record.SetBestTime(300 - level);
        record.AddPlayMode(PlayMode::Phantom);
        profile.AdvanceLevel();
    }
    return profile;
}

/// Fails from its n-th change to the disk on; a failing write leaves half of the bytes behind.
class FailingDisk final : public DiskFileLayer {
public:
    // With 0 the first write fails; with 1 a write succeeds and the rename after it fails. Reading
    // and removing are not counted.
    explicit FailingDisk(int goodOperations) : left(goodOperations) {}

    void Write(const std::filesystem::path& path, std::string_view bytes) override {
        // Written before it is counted, so the half is already on the disk when the exception
        // comes.
        DiskFileLayer::Write(path, left > 0 ? bytes : bytes.substr(0, bytes.size() / 2));
        Spend();
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // Counted before the move, so a failing rename leaves both files as they were.
        Spend();
        DiskFileLayer::Rename(from, to);
    }

private:
    void Spend() {
        if (left-- <= 0) throw FileError("the disk is full");
    }

    int left;
};

/// Keeps the files in memory, so that a test can go through thousands of them.
class MemoryDisk final : public FileLayer {
public:
    bool Exists(const std::filesystem::path& path) override { return files.contains(path); }
    std::string Read(const std::filesystem::path& path) override { return Find(path); }
    void Write(const std::filesystem::path& path, std::string_view bytes) override { files[path] = bytes; }
    std::size_t Append(const std::filesystem::path& path, std::string_view bytes) override {
        return (files[path] += bytes).size();
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // The right side is evaluated first, so a missing source throws before an entry for the
        // target is made.
        files[to] = Find(from);
        files.erase(from);
    }
    void Remove(const std::filesystem::path& path) override { files.erase(path); }

private:
    const std::string& Find(const std::filesystem::path& path) const {
        const auto found = files.find(path);
        if (found == files.end()) throw FileError("no such file: " + path.string());
        return found->second;
    }

    std::map<std::filesystem::path, std::string> files;
};

/// Counts the messages that would be shown.
class MessageCounter final : public Dialogs {
public:
    void ShowMessage(std::string_view, std::string_view, Callback) override { ++count; }
    void ShowRatePrompt(std::string_view, std::string_view, Delegate<void(RatePromptResult)>) override {}
    bool IsOpen() const override { return false; }

    int count = 0;
};

class ProfileTest : public GameTest {
protected:
    static SaveManager& Saves() { return SaveManager::Instance(); }
    static Files& Disk() { return Service<Files>(); }
    static void Store(const std::string& bytes) { Disk().Replace(SaveManager::kFileName, bytes); }
    static void FailAfter(int operations) { Disk().SetLayer(std::make_unique<FailingDisk>(operations)); }

    PlayerProfile AfterRelaunch() {
        // The relaunch comes first, so that the returned profile was read from the file and not
        // left over in memory.
        Relaunch();
        Saves().Load();
        return Saves().GetProfile();
    }
};

TEST_F(ProfileTest, RoundTripsThroughItsFile) {
    Saves().Load();
    EXPECT_FALSE(Saves().HasProfile());

    // A new profile's first mode tells the log as it unlocks, and so does each later one; a stored mode is read
    // quietly.
    const auto unlockLines = [this](std::string_view mode) {
        return std::ranges::count_if(logged, [&](const std::string& line) {
            return line.ends_with(fmt::format("Play mode unlocked: {}", mode));
        });
    };
    Saves().GetProfile() = Played(5);
    Saves().GetProfile().ApplyToAllEntries(ActionKind::Charge);
    Saves().GetProfile().UnlockPlayMode(PlayMode::Wrecker);
    const PlayerProfile saved = Saves().GetProfile();
    const auto firstMode = unlockLines("Inspector");
    // At least one, since several new profiles may have been made by now. What matters is that
    // loading adds none.
    EXPECT_GE(firstMode, 1);
    EXPECT_EQ(unlockLines("Wrecker"), 1);

    const PlayerProfile loaded = AfterRelaunch();
    EXPECT_EQ(unlockLines("Inspector"), firstMode);
    EXPECT_EQ(unlockLines("Wrecker"), 1);
    EXPECT_EQ(loaded, saved);
    EXPECT_TRUE(loaded.IsPlayModeUnlocked(PlayMode::Wrecker));
    EXPECT_TRUE(loaded.IsActionUnlocked(ActionKind::Charge));
    EXPECT_FALSE(loaded.IsActionUnlocked(ActionKind::Mallet));
}

TEST_F(ProfileTest, IsWrittenInThePublishedFormat) {
    const std::string bytes = ProfileCodec::Encode({});
    // The s suffix keeps the leading zero byte, which would end a plain literal.
    const std::string header = "\0"s + Int32(1) + "\xff\xff\xff\xff" + Int32(1) + Int32(0);
    EXPECT_THAT(bytes, testing::StartsWith(header + "\x0c" + Int32(2)));
    // A length byte stands before each name: 0d is 13, the length of both PlayerProfile and
    // SelectedLevel.
    EXPECT_THAT(bytes, testing::HasSubstr("\x05" + Int32(1) + "\x0dPlayerProfile" + Int32(8) + "\x0dSelectedLevel"));
    EXPECT_EQ(bytes.back(), '\x0b');
}

TEST_F(ProfileTest, StageOneGainsTheReturnVisitsAndIsSaved) {
    // Stage 0 is found only in a damaged file; it too would otherwise never reach the return visits.
    for (const int stage : {1, 0}) {
        SCOPED_TRACE(stage);
        // The list of levels is cut to its first 14, and its records lack the completed modes.
        std::string bytes = WithStageAndVersion(ProfileCodec::Encode(Played(3)), stage, 10);
        bytes = Replaced(bytes, Int32(21) + Int32(21), Int32(14) + Int32(14));
        // Both names have 14 letters, so the length in front of them stays right and just the name
        // is unknown.
        Store(Replaced(bytes, "CompletedModes", "SomethingOlder"));

        const PlayerProfile upgraded = AfterRelaunch();
        ASSERT_EQ(upgraded.GetLevels().size(), 21U);
        EXPECT_EQ(upgraded.GetRecord(19).GetSceneCode(), SceneCode::CanteenRush);
        EXPECT_EQ(upgraded.GetRecord(2).GetBestScore(), 4002);
        // Load itself has to write the upgrade back, as the test does not call Save.
        EXPECT_EQ(ProfileCodec::Decode(*Disk().Read(SaveManager::kFileName)), upgraded);
    }
}

TEST_F(ProfileTest, AFailedUpgradeSaveKeepsTheLoadedProfile) {
    const std::string bytes = WithStageAndVersion(ProfileCodec::Encode(Played(3)), 1, 10);
    Store(Replaced(bytes, Int32(21) + Int32(21), Int32(14) + Int32(14)));
    // Installed after Store, which would fail too. The upgrade then cannot be saved, but the
    // profile in memory has to be complete.
    FailAfter(0);
    Saves().Load();
    EXPECT_EQ(Saves().GetProfile(), Played(3));
}

TEST_F(ProfileTest, AFailureAtAnyStepOfASaveLeavesAWholeProfile) {
    // A save writes a temporary file and renames it over the profile. With 0 good operations the
    // write fails, with 1 the rename, and 2 let both through. A save with more steps needs a
    // higher number here.
    constexpr int kOperationsOfASave = 2;
    for (int good = 0; good <= kOperationsOfASave; ++good) {
        SCOPED_TRACE(good);
        const bool succeeds = good == kOperationsOfASave;
        Store(ProfileCodec::Encode(Played(1)));
        Saves().GetProfile() = Played(2);
        FailAfter(good);
        Saves().Save(SaveMode::UploadAndLoadMenu);
        EXPECT_EQ(Scene::IsLoadPending(), succeeds);
        EXPECT_FALSE(Disk().Exists(std::filesystem::path(SaveManager::kFileName) += ".tmp"))
            << "a half-written file left aside";

        // The next menu start reads the file again, which must not undo this sitting's progress.
        Saves().Load();
        EXPECT_EQ(Saves().GetProfile(), Played(2));
        EXPECT_EQ(AfterRelaunch(), Played(succeeds ? 2 : 1));
    }
}

TEST_F(ProfileTest, EveryCutAndEveryChangedByteLoadsOrIsSetAsideWithAMessage) {
    const std::string good = ProfileCodec::Encode(Played(2));
    std::vector<std::string> damaged;
    for (std::size_t length = 0; length < good.size(); ++length) damaged.push_back(good.substr(0, length));
    // One bit of each byte, a different one from byte to byte: every bit of them all takes minutes.
    for (std::size_t i = 0; i < good.size(); ++i) {
        // Byte i gets bit i % 8 flipped: byte 0 the lowest, byte 9 the second lowest.
        damaged.push_back(good);
        damaged.back()[i] = static_cast<char>(good[i] ^ (1 << i % 8));
    }

    const std::string fresh = ProfileCodec::Encode({});
    const auto messages = std::make_shared<MessageCounter>();
    Provide<Dialogs>(messages);
    int refused = 0;
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i < good.size() ? fmt::format("cut to {} bytes", i)
                                     : fmt::format("byte {} changed", i - good.size()));
        Disk().SetLayer(std::make_unique<MemoryDisk>());
        Store(damaged[i]);
        std::optional<PlayerProfile> expected;
        // The decoder decides what Load is expected to do with these bytes. An exception of
        // another type is not caught and fails the test.
        try {
            expected = ProfileCodec::Decode(damaged[i]);
        } catch (const nrbf::FormatError&) {
        }
        // A stream that ends early is never taken for a whole one.
        if (i < good.size()) {
            ASSERT_FALSE(expected);
        }
        const int messagesBefore = messages->count;
        Saves().Load();

        // Bytes that decode can still be refused as outdated. Otherwise Load has to reach the same
        // profile, migrated, without a message.
        if (expected && !expected->IsOutdated()) {
            expected->Migrate();
            ASSERT_EQ(Saves().GetProfile(), *expected);
            ASSERT_EQ(messages->count, messagesBefore);
            continue;
        }
        ++refused;
        ASSERT_EQ(Saves().GetProfile(), PlayerProfile());
        ASSERT_EQ(messages->count, messagesBefore + 1);
        ASSERT_FALSE(Disk().Exists(SaveManager::kFileName));
        // The save after a refusal writes a fresh profile and must leave the bytes that were set
        // aside as they are.
        Saves().Save(SaveMode::LocalOnly);
        ASSERT_EQ(Disk().Read("profile.rejected0"), damaged[i]);
        ASSERT_EQ(Disk().Read(SaveManager::kFileName), fresh);
    }
    // Most changes are refused too, but not those inside numbers and names.
    EXPECT_GT(refused, std::ssize(good) * 3 / 2);
    // The cuts alone are refused once for each byte of the file, so the limit above also asks for
    // more than half of the changed bytes. Some of those do load, which keeps the total below the
    // number of cases.
    EXPECT_LT(refused, std::ssize(damaged));
}

TEST_F(ProfileTest, RejectedFilesAreSetAsideWithAMessage) {
    const std::string good = ProfileCodec::Encode(Played(4));
    // An empty file, one cut short, one of version 9, and one with another type name of the same
    // 13 letters.
    const std::string rejected[] = {"", good.substr(0, 900), WithStageAndVersion(good, 2, 9),
                                    Replaced(good, "\x0dPlayerProfile", "\x0dProcessRunner")};
    for (int i = 0; i < std::ssize(rejected); ++i) {
        Store(rejected[i]);
        EXPECT_EQ(AfterRelaunch(), PlayerProfile());
        Step();
        EXPECT_THAT(GameObject::Find("Message")->GetComponent<Text>()->GetText(),
                    testing::EndsWith("profile.rejected" + std::to_string(i)));
        Input::PushKeyPress(Key::Space);
        Step();
        EXPECT_FALSE(Service<Dialogs>().IsOpen());
        Saves().Save(SaveMode::LocalOnly);
    }
    // Reading them after the last round shows that no later file took the number of an earlier
    // one.
    for (int i = 0; i < std::ssize(rejected); ++i) {
        EXPECT_EQ(Disk().Read("profile.rejected" + std::to_string(i)), rejected[i]);
    }
}

TEST_F(ProfileTest, ARejectedFileThatCannotBeMovedIsNotOverwritten) {
    Store("damaged");
    // The move fails during the load, so the damaged file keeps its name. Once the disk works
    // again, the save has to move it away before it writes.
    FailAfter(0);
    Saves().Load();
    Disk().SetLayer(std::make_unique<DiskFileLayer>());
    Saves().Save(SaveMode::LocalOnly);
    EXPECT_EQ(Disk().Read("profile.rejected0"), "damaged");
}

TEST_F(ProfileTest, RecordsKeepOnlyTheirBest) {
    LevelRecord record;
    // A time of 0 does not count as a best, so 80 remains of 95, 0, 120 and 80. Of the modes,
    // Phantom is listed once although it is added twice, and Inspector is not listed.
    for (const int seconds : {95, 0, 120, 80}) record.SetBestTime(seconds);
    for (const int score : {500, 300}) record.SetBestScore(score);
    for (const PlayMode mode : {PlayMode::Inspector, PlayMode::Phantom, PlayMode::Phantom}) record.AddPlayMode(mode);
    EXPECT_EQ(record.GetBestTime(), 80);
    EXPECT_EQ(record.GetBestScore(), 500);
    EXPECT_EQ(record.GetCompletedModeList(), std::vector{PlayMode::Phantom});
}

TEST_F(ProfileTest, ReachingTheFinaleOpensTheBonusLevels) {
    // Eleven wins bring the profile to level 11 and twelve to the finale at 12, which is what
    // opens level 14.
    for (const int wins : {11, 12}) {
        Saves().GetProfile() = Played(wins);
        Saves().UnlockBonusLevels();
        EXPECT_EQ(Saves().GetProfile().IsLevelUnlocked(14), wins == 12);
    }
}

TEST_F(ProfileTest, AProfileAtTheLargestLevelNumberAdvancesNoFurther) {
    // Only a damaged or edited file holds such a number; counting on would overflow.
    PlayerProfile profile;
    profile.SetLevel(std::numeric_limits<int>::max());
    profile.AdvanceLevel();
    EXPECT_EQ(profile.GetCurrentLevel(), std::numeric_limits<int>::max());
}

}  // namespace
