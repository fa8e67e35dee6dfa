#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "app/install_paths.h"
#include "platform/sdl/image_file.h"
#include "support/engine_test.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDesktopName = "org.quietrecall.QuietRecall";

using InstallTest = EngineTest;

/// Runs a command in a shell, and answers its exit status and all it printed.
std::pair<int, std::string> RunShell(const std::string& command, const fs::path& folder) {
    const int status = std::system(fmt::format("({}) >'{}/said' 2>&1", command, folder.string()).c_str());
    std::ostringstream said;
    said << std::ifstream(folder / "said").rdbuf();
    return {WEXITSTATUS(status), said.str()};
}

std::string Read(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST_F(InstallTest, PutsTheGameWhereADesktopLooksForIt) {
    const fs::path prefix = DataDir() / "prefix";
    const fs::path share = prefix / "share";
    const auto [installed, log] =
        RunShell(fmt::format("cmake --install '{}' --prefix '{}'", BuildDir().string(), prefix.string()), DataDir());
    ASSERT_EQ(installed, 0) << log;

    const fs::path entry = share / "applications" / fmt::format("{}.desktop", kDesktopName);
    const fs::path catalogue = share / "metainfo" / fmt::format("{}.metainfo.xml", kDesktopName);
    EXPECT_EQ(RunShell("desktop-file-validate '" + entry.string() + "'", DataDir()), std::pair(0, std::string()));
    // The tree's check reads the catalogue's entry together with the desktop's.
    const auto [valid, findings] = RunShell("appstreamcli validate-tree --no-net '" + prefix.string() + "'", DataDir());
    EXPECT_EQ(valid, 0) << findings;
    EXPECT_THAT(findings, testing::HasSubstr(catalogue.filename().string()));

    EXPECT_THAT(Read(entry), testing::HasSubstr(fmt::format("\nIcon={}\n", kDesktopName)));
    EXPECT_THAT(Read(entry), testing::HasSubstr("\nExec=quiet-recall\n"));
    EXPECT_THAT(Read(catalogue), testing::HasSubstr(fmt::format("<release version=\"{}\"", GameVersion())));
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        const fs::path icon = share / fmt::format("icons/hicolor/{0}x{0}/apps/{1}.png", side, kDesktopName);
        const std::optional<Image> picture = DecodeImage(Read(icon));
        ASSERT_TRUE(picture) << icon;
        EXPECT_EQ(picture->width, side);
        EXPECT_EQ(picture->height, side);
        // The corners of the tile are clear, and its middle is not.
        EXPECT_EQ(picture->At(0, 0).a, 0) << side;
        EXPECT_EQ(picture->At(side / 2, side / 2).a, 255) << side;
    }

    // With its sheets and music packed, the game's data stays within the install's budget.
    constexpr std::uintmax_t kMostDataBytes = 60'000'000;
    std::uintmax_t dataBytes = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(share))
        if (file.is_regular_file()) dataBytes += file.file_size();
    EXPECT_LE(dataBytes, kMostDataBytes);

    // The bake's own records stay behind, and the icons are only in the theme.
    EXPECT_FALSE(fs::exists(share / "quiet-recall/baked/records"));
    EXPECT_FALSE(fs::exists(share / "quiet-recall/baked/icons"));
    const auto [started, said] =
        RunShell(fmt::format("cd / && HOME='{}' '{}/bin/quiet-recall' --version", DataDir().string(), prefix.string()),
                 DataDir());
    EXPECT_EQ(started, 0) << said;
    EXPECT_THAT(said, testing::StartsWith("Quiet Recall "));
}

}  // namespace
