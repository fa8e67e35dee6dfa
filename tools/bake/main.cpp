/*
 * Turns the command line into one of three jobs: baking a content folder, drawing a contact sheet
 * of sprites, or drawing and checking a level. Baking passes one sprite library through both the
 * sprite and the level steps, so sheets parsed for the first stay cached for the second. The two
 * drawing jobs read from `content` below the working directory and save one PNG. An exception that
 * reaches `main` becomes a line on stderr and a failing exit code, while a command line that fits
 * no job prints the usage and answers 2.
 */
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "bake/audio/music_baker.h"
#include "bake/audio/sound_baker.h"
#include "bake/bakery.h"
#include "bake/levels/level_baker.h"
#include "bake/levels/level_preview.h"
#include "bake/sprites/contact_sheet.h"
#include "bake/sprites/sprite_baker.h"
#include "bake/sprites/sprite_library.h"
#include "platform/sdl/image_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: recall-bake CONTENT_DIR BAKED_DIR             bakes what has changed\n"
    "       recall-bake --sheet NAME OUT.png [--scale N]  draws a sheet, file or folder of content/sprites\n"
    "       recall-bake --level NAME OUT.png [--plan]     draws and checks a level; --plan adds its grid and markers\n";
constexpr int kBadUsage = 2;

int BakeContent(const fs::path& content, const fs::path& baked) {
    // `/proc/self/exe` is Linux's link to the running program, and `read_symlink` throws where it
    // does not exist.
    Bakery bakery(content, baked, fs::read_symlink("/proc/self/exe"));
    SpriteLibrary sprites(content / "sprites");
    bakery.BakeAll("sprites", ".yaml", [&](BakeJob& job) { BakeSpriteFile(sprites, job); });
    bakery.BakeAll("levels", ".yaml", [&](BakeJob& job) { LevelBaker::Bake(content, sprites, job); });
    bakery.BakeAll("sounds", ".yaml", [&](BakeJob& job) { BakeSoundFile(content, job); });
    // Music takes minutes of work, on every core at once, and this program changes with every edit to the engine.
    bakery.BakeAllAtOnce(
        "music", ".abc",
        [&](BakeJob& job) {
            // Found relative to the content folder, which therefore has to sit beside `tools`.
            job.DependOn(content / "../tools/bake/audio/clip_encoder.cpp");
            BakeMusicFile(content, job);
        },
        content / "../tools/bake/audio/music_baker.cpp");
    bakery.RemoveLeftovers();

    // Errors are gathered over the whole bake and printed at its end, so one broken file does not
    // hide the others. The count is printed even when some files failed.
    for (const std::string& error : bakery.Errors()) fmt::print(stderr, "{}\n", error);
    if (bakery.BakedCount() > 0) fmt::print("baked {} files\n", bakery.BakedCount());
    return bakery.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int DrawContactSheet(const fs::path& content, std::string name, const fs::path& picture, int scale) {
    const fs::path folder = content / "sprites";
    // The name may be typed as a path: `content/sprites/creatures/bat.yaml` loses its ending here
    // and its prefix below, leaving `creatures/bat`.
    if (name.ends_with(".yaml")) name = fs::path(name).replace_extension();
    if (constexpr std::string_view kPrefix = "content/sprites/"; name.starts_with(kPrefix))
        name.erase(0, kPrefix.size());

    SpriteLibrary library(folder);
    ContactSheet page(scale);
    std::vector<fs::path> files = FilesBelow(folder / name, ".yaml");
    // One name can mean both a folder and a file beside it, and then the file's sheets come first.
    if (const fs::path file = folder / (name + ".yaml"); fs::exists(file)) files.insert(files.begin(), file);
    for (const fs::path& file : files)
        for (const SheetSource* sheet : library.SheetsOf(file)) page.Add(sheet->name, BakeSheet(library, *sheet));
    // A name that led to no pictures may still be a single sheet inside a file, such as a variant.
    // This also reaches abstract sheets, which `SheetsOf` leaves out.
    if (const SheetSource* sheet = page.IsEmpty() ? library.FindSheet(name) : nullptr)
        page.Add(sheet->name, BakeSheet(library, *sheet));
    if (page.IsEmpty()) throw std::runtime_error(fmt::format("there are no sprites in '{}'", name));
    SavePng(page.Draw(), picture);
    return EXIT_SUCCESS;
}

int DrawLevel(const fs::path& content, const std::string& name, const fs::path& picture, LevelPreview::Style style) {
    SpriteLibrary sprites(content / "sprites");
    const LevelPreview preview = LevelPreview::Draw(content, name, sprites, style);
    SavePng(preview.image, picture);
    // The picture is saved first, so a level with problems can still be looked at.
    for (const std::string& problem : preview.problems) fmt::print(stderr, "{}\n", problem);
    return preview.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 2 && !words[0].starts_with("--"))
        return BakeContent(fs::absolute(words[0]), fs::absolute(words[1]));
    // `atoi` gives 0 for text that is no number, so `--scale x` ends at the usage. With three
    // words the 0 means that the sheet picks its own scale.
    const int scale = words.size() == 5 && words[3] == "--scale" ? std::atoi(words[4].c_str()) : 0;
    if ((words.size() == 3 || scale > 0) && words[0] == "--sheet")
        return DrawContactSheet("content", words[1], words[2], scale);
    const bool withPlan = words.size() == 4 && words[3] == "--plan";
    if ((words.size() == 3 || withPlan) && words[0] == "--level")
        return DrawLevel("content", words[1], words[2],
                         withPlan ? LevelPreview::Style::Plan : LevelPreview::Style::Picture);
    std::fputs(kUsage, stderr);
    return kBadUsage;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
