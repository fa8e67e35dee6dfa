/*
 * Runs the built programs through a shell and checks their exit status, a phrase of what they
 * print, and that it is a single line. The cases form a table, and the scripts that some of them
 * name are written to the data folder before the loop.
 */
#include <sys/wait.h>

#include <fstream>

#include "support/engine_test.h"
#include "support/test_paths.h"

namespace {

using CommandLineTest = EngineTest;

TEST_F(CommandLineTest, EachProgramSaysWhatIsWrongInOneLineAndExitsAccordingly) {
    struct Case {
        const char* command;
        int status;
        const char* says;
    };
    // In these cases 2 goes with options or scripts that are not understood, 1 with a run that
    // fails later, and 0 with success.
    const Case cases[] = {{"quiet-recall --version", 0, "Quiet Recall 1."},
                          {"quiet-recall --fast", 2, "unknown option '--fast'"},
                          {"quiet-recall --edition=watch", 2, "desktop or touch"},
                          {"quiet-recall --data-dir", 2, "needs a value"},
                          {"quiet-recall --data-dir data", 1, "display"},
                          {"recall-drive --frames 5", 0, R"("screen":10)"},
                          {"recall-drive --level 21", 2, "from 0 to 20"},
                          {"recall-drive --scene level", 2, "--scene needs --level"},
                          {"recall-drive --script nonsense.txt", 2, "nonsense.txt:2: unknown command 'jump'"},
                          {"recall-drive --script wrong.txt >/dev/null", 1, "wrong.txt:2: screen is 10, not 3"},
                          // A number at the end counts frames, though "F 3" could be read as F3.
                          {"recall-drive --script counted.txt", 0, R"("frames":4,)"}};
    std::ofstream(DataDir() / "nonsense.txt") << "wait 1\njump\n";
    // The failing step is on the second line, which the expected "wrong.txt:2" relies on.
    std::ofstream(DataDir() / "wrong.txt") << "key Left Shift 3\nexpect screen 3\n";
    std::ofstream(DataDir() / "counted.txt") << "key F 3\nexpect frames 4\n";
    for (const auto& [command, status, says] : cases) {
        SCOPED_TRACE(command);
        // Without the display variables, the case that expects a display error does not depend on
        // the machine. The parentheses let a case redirect its own output first: with >/dev/null
        // inside, only the error stream reaches the file.
        const int result =
            std::system(fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY && ('{}'/bin/{}) >said 2>&1",
                                    DataDir().string(), BuildDir().string(), command)
                            .c_str());
        // std::system answers a wait status, from which the macro takes the exit code.
        EXPECT_EQ(WEXITSTATUS(result), status);
        std::string said;
        // With a null character as the delimiter, getline reads past line ends and takes in the
        // whole file.
        std::getline(std::ifstream(DataDir() / "said"), said, '\0');
        EXPECT_THAT(said, testing::HasSubstr(says));
        // A second line fails this, and so does a missing line end.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    }
}

}  // namespace
