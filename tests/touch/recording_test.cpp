/*
 * Works the record button against the real ffmpeg, against none and against shell scripts in its
 * place, then checks the videos, the log and the HUD's state. The fixture decides through PATH
 * which program is found, so PATH is state that the tests share and must put back. The encoder is
 * a process of its own, so AwaitLog lets real time pass between frames until the expected line is
 * logged.
 */
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "integrations/recording/recording_manager.h"
#include "platform/core/time.h"
#include "platform/recording/file_recorder.h"
#include "platform/services/dialogs.h"
#include "session/level_session.h"
#include "touch/fingers.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Errors are merged into the output, since ffmpeg writes its measurements there. Reading to the
// end also waits for the command, whose exit status is dropped.
std::string OutputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    for (int c = 0; (c = fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    pclose(pipe);
    return output;
}

class RecordingTest : public TouchArenaTest {
protected:
    void SetUp() override {
        TouchArenaTest::SetUp();
        StartWith(ControlScheme::VirtualStick);
    }
    void TearDown() override {
        // PATH belongs to the whole process: left changed, it would reach the next test.
        setenv("PATH", realPath.c_str(), 1);
        TouchArenaTest::TearDown();
    }

    void PressRecord() { TapAt(At("Record")); }
    void Answer(std::string_view button) { TapAt(GameObject::Find("share_dialog")->FindChild(button)->Position()); }
    static bool Asks() { return static_cast<bool>(GameObject::Find("share_dialog")); }

    /// The encoder works in real time, whatever the game's frames do.
    bool AwaitLog(std::string_view start) {
        const auto isIt = [start](const std::string& line) { return line.starts_with(start); };
        // At 20 ms a frame, this gives up after a minute. A line logged before the call counts
        // too.
        for (int frame = 0; frame < 3000 && std::ranges::none_of(logged, isIt); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Step();
        }
        return std::ranges::any_of(logged, isIt);
    }

    std::vector<fs::path> Videos() const {
        std::error_code noFolder;
        // With an error code passed in, a folder that does not exist yet yields an empty list
        // instead of an exception.
        return {fs::directory_iterator(DataDir() / FileRecorder::kFolder, noFolder), {}};
    }

    /// The button is live again, and so is the player.
    void ExpectFailureReportedAndPlayGoingOn() {
        Step(3);
        EXPECT_TRUE(Service<Dialogs>().IsOpen());
        EXPECT_FALSE(TouchHudState::Get().recording || RecordingManager::IsRecording() || Asks());
        EXPECT_THAT(Videos(), testing::IsEmpty());
        // This tap has to close the dialog, or the strike after it would not reach the player.
        TapAt(kMiddle);
        TapAt(At("Strike"));
        EXPECT_TRUE(Player()->IsCurrentAnimation(CharacterAnimation::Swing));
    }

    /// Puts a shell script in the encoder's place.
    void UseEncoder(std::string_view script) {
        const fs::path program = DataDir() / "ffmpeg";
        // The script sets the real PATH for itself, so that "exec ffmpeg" inside it finds the real
        // program and not the script again.
        std::ofstream(program) << "#!/bin/sh\nPATH=" << realPath << "\n" << script << "\n";
        fs::permissions(program, fs::perms::owner_all);
        setenv("PATH", DataDir().c_str(), 1);
    }

    // Read as the fixture is constructed, before SetUp or a test can change it.
    const std::string realPath = std::getenv("PATH");
};

TEST_F(RecordingTest, ASavedRecordingIsVideoWithSoundOfTheRightLength) {
    PressRecord();
    const int start = Time::FrameCount();
    Step(40);
    EXPECT_TRUE(Hud("Record/Indicator")->ActiveSelf());
    Step(76);
    PressRecord();
    // Counted from the clock, as the taps may pass frames besides the 40 + 76 stepped here; those
    // 116 alone make 1.93 seconds.
    const double seconds = (Time::FrameCount() - start) / 60.0;
    Step(2);
    ASSERT_TRUE(Asks());
    Answer("Save");
    ASSERT_TRUE(AwaitLog("Recording shared"));

    ASSERT_EQ(Videos().size(), 1);
    const std::string file = Videos()[0];
    for (const char* stream : {"v", "a"}) {
        const std::string length = OutputOf(fmt::format(
            "ffprobe -v error -select_streams {} -show_entries stream=duration -of csv=p=0 {}", stream, file));
        EXPECT_NEAR(std::stod(length), seconds, 0.05) << stream;
    }
    // A peak above -40 dB shows that there is sound; blackdetect=1 reports a black_start for any
    // black stretch of a second or more.
    const std::string measured =
        OutputOf("ffmpeg -nostdin -i " + file + " -af volumedetect -vf blackdetect=1 -f null -");
    EXPECT_GT(std::stod(measured.substr(measured.find("max_volume:") + 11)), -40);
    EXPECT_THAT(measured, testing::Not(HasSubstr("black_start")));
}

TEST_F(RecordingTest, ClosingTheDialogDiscardsAndALevelsEndDoesNotAsk) {
    PressRecord();
    PressRecord();
    Step(2);
    Answer("Close");
    Step(2);
    EXPECT_THAT(Videos(), testing::IsEmpty());
    EXPECT_FALSE(LevelSession::Instance().paused) << "the dialog leaves the level running";

    // It starts on the press, before the finger lifts.
    Down(At("Record"));
    ASSERT_TRUE(RecordingManager::IsRecording());
    Up(At("Record"));
    LevelSession::Instance().LoseLevel();
    EXPECT_FALSE(StepUntil(Asks, 60));
    EXPECT_FALSE(RecordingManager::IsRecording() || TouchHudState::Get().recording);
}

TEST_F(RecordingTest, WithoutAnEncoderTheButtonSaysSoAndWorksOnceThereIsOne) {
    setenv("PATH", DataDir().c_str(), 1);
    PressRecord();
    EXPECT_TRUE(AwaitLog("Recording could not start: the program ffmpeg"));
    ExpectFailureReportedAndPlayGoingOn();

    setenv("PATH", realPath.c_str(), 1);
    PressRecord();
    EXPECT_TRUE(RecordingManager::IsRecording());
}

TEST_F(RecordingTest, AFullDiskInterruptsIt) {
    // Descriptor 4 is pointed at /dev/full, where every write fails for lack of space.
    UseEncoder("exec ffmpeg \"$@\" 4>/dev/full");
    PressRecord();
    ASSERT_TRUE(AwaitLog("Recording interrupted"));
    EXPECT_THAT(logged, testing::Contains(HasSubstr("No space left")));
    ExpectFailureReportedAndPlayGoingOn();
}

TEST_F(RecordingTest, AnEncoderThatHasDiedMakesTheStopFail) {
    UseEncoder("exit 1");
    TouchHudState::Get().recording = true;
    RecordingManager::StartRecording();
    // No frame passes, so it is the stop that finds out.
    siginfo_t ended;
    // Blocks until the script has exited, but WNOWAIT leaves the child unreaped, so the recorder
    // can still collect its status itself.
    ASSERT_EQ(waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT), 0);
    RecordingManager::StopRecording();
    EXPECT_TRUE(AwaitLog("Recording could not be finished"));
    ExpectFailureReportedAndPlayGoingOn();
}

TEST_F(RecordingTest, LosingTheEncoderDiscardsTheRecordingAndClearsTheButton) {
    UseEncoder("exec sleep 60");
    PressRecord();
    // The script already runs and is not touched by this; only a new search for the program fails.
    // The 310 frames below are a little over five seconds at 60 a second.
    setenv("PATH", "/nowhere", 1);
    ASSERT_TRUE(TouchHudState::Get().recording);
    EXPECT_TRUE(StepUntil([] { return !TouchHudState::Get().recording; }, 310));
    EXPECT_THAT(logged, testing::Contains("Recorder available: false"));
    EXPECT_FALSE(RecordingManager::IsRecording());
    EXPECT_THAT(Videos(), testing::IsEmpty());
}

TEST_F(RecordingTest, AnEncoderThatReadsNothingHoldsUpNoFrame) {
    // Were a frame to wait for it, it would be gone by the end of this.
    UseEncoder("exec sleep 60");
    PressRecord();
    Step(600);
    EXPECT_TRUE(RecordingManager::IsRecording());
    RecordingManager::Discard();
}

}  // namespace
