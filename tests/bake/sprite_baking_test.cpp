/*
 * Writes small sprite files into a temporary folder, bakes them, and reads the sheets back to
 * compare their pictures, clips and errors. Rows turns a frame into palette letters, so that a
 * picture can be checked as a short text. Sources and baked sheets stay in the folder between the
 * bakes of one test, which is how the tests see what is baked again, kept or removed. A sheet can
 * be loaded only after a bake that succeeded for it.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "bake/bakery.h"
#include "bake/sprites/sprite_baker.h"
#include "bake/sprites/sprite_library.h"
#include "platform/core/temp_dir.h"
#include "platform/sdl/image_file.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SpriteBakingTest : public testing::Test {
protected:
    SpriteBakingTest() {
        // The order of the colours counts. Digits drawn without a ramp come out by it: 2 as g, 3
        // as b and 4 as c.
        Write("palette",
              "palette: {k: '#000000', r: '#ff0000', g: '#00ff00', b: '#0000ff', c: '#00ffff', w: '#ffffff'}\n"
              "ramps: {steel: rgb}");
    }

    void Write(const std::string& name, std::string_view text) {
        fs::create_directories(Sprites());
        // Writing a name again replaces its file, which is how the tests edit a sprite. The stream
        // closes at the end of the statement, so the text is complete before a bake reads it.
        std::ofstream(Sprites() / (name + ".yaml")) << text;
    }

    /// Answers how many files were baked.
    int Bake() {
        // The bakery and the library are new each time, as in a separate run of the tool, so what
        // is up to date must be found out from the folder.
        Bakery bakery(folder.Path(), Baked(), folder.Path() / "tool");
        SpriteLibrary library(Sprites());
        bakery.BakeAll("sprites", ".yaml", [&](BakeJob& job) { BakeSpriteFile(library, job); });
        // Takes away the sheets whose source file is gone.
        bakery.RemoveLeftovers();
        // Replaces the errors of the bake before, so a test sees only those of its last one.
        errors = bakery.Errors();
        return bakery.BakedCount();
    }

    SheetData Sheet(const std::string& name) {
        return SheetData::Load(Baked() / SheetData::PathOf(name), SheetData::Pixels::Read);
    }

    /// A baked frame as palette rows.
    std::string Rows(const SheetData& sheet, int frame) {
        const Palette palette = Palette::Load(Sprites() / "palette.yaml");
        const PixelRect area = sheet.frames.at(frame).source;
        std::string rows;
        ForEachPixel(area, [&](int x, int y) {
            // A space goes in front of every row but the first, so two rows of two read "rg b.".
            if (x == area.x && y != area.y) rows += ' ';
            // Stays a question mark if the pixel has none of the palette's colours.
            rows += '?';
            for (const char key : std::string_view(".krgbcw"))
                if (palette.Key(key) == sheet.image.At(x, y)) rows.back() = key;
        });
        return rows;
    }

    fs::path Sprites() const { return folder.Path() / "sprites"; }
    fs::path Baked() const { return folder.Path() / "baked"; }

    TempDir folder;
    std::vector<std::string> errors;
};

TEST_F(SpriteBakingTest, DrawingsComeOutAsWritten) {
    // Each drawing stands beside the rows it must give. With the hook being "rg" over "b.", a turn
    // by 90 degrees puts its left column on top, read from below, which gives "br .g". The bar
    // with a width of 1+1 is 4 pixels wide, and its colour 2 is the second of the ramp wkc, so it
    // comes out as "kkkk".
    const std::pair<const char*, const char*> cases[] = {
        {"r.; at 1 1; 34", "r.. .bc"},
        {"use _hook 1 0 flipx", ".gr ..b"},
        {"from _hook rotate=90", "br .g"},
        {"from _hook swap=rb,wk scale=2,1", "wwgg kk.."},
        {"from _hook crop=0,0,1,2; rect 0 1 2 1 w inside", "r. w."},
        {"use _bar width=1+1 ramp=wkc", "kkkk"},
        {"repeat 3 2 0 if $n%2 dot 0 0 $[w,k]", "..w"},
        {"r; outline", ".k. krk .k."},
        {"rect 0 0 3 1 r; dot 1 0 .; rect 0 0 2 1 g behind", "rgr"},
        {"tile _hook 0 0 3 1 shift=1,0", "grg"},
        {"stripes 0 0 4 2 r. size=1 dir=d", "r.r. .r.r"},
        {"box 0 0 5 5 steel", "kkkkk kbbgk kbgrk kgrrk kkkkk"},
    };
    for (const auto& [drawing, rows] : cases) {
        // The sprites with an underscore can be used by others but get no frame of their own, so
        // the drawing under test is frame 0 although it comes last.
        Write("a", std::string("sprites:\n  _hook: rg; b.\n  _bar(width=1): rect 0 0 $width*2 1 2\n  it: ") + drawing);
        Bake();
        // Stops at a drawing that failed, since its sheet could not be compared.
        ASSERT_THAT(errors, testing::IsEmpty()) << drawing;
        EXPECT_EQ(Rows(Sheet("a"), 0), rows) << drawing;
    }
}

TEST_F(SpriteBakingTest, AnOutlineMovesNeitherTheOriginNorTheSlices) {
    Write("a", "origin: bottom\nsprites:\n  plain: rect 0 0 6 4 r; slice 1\n  lit: from plain; outline w");
    Bake();
    const FrameData lit = Sheet("a").frames.at(1);
    // The outline adds a pixel on every side. The bottom middle of the 6 by 4 picture, at 3 and 4,
    // therefore moves to 4 and 5, and slices of 1 become 2, so that both still mark the same place
    // in the drawing.
    EXPECT_EQ(lit.originX, 4);
    EXPECT_EQ(lit.originY, 5);
    EXPECT_THAT(lit.slices, testing::Each(2));
}

TEST_F(SpriteBakingTest, ClipsListRunsHoldsEventsAndDerivedFrames) {
    Write("a",
          "sprites:\n  s{0..2}: $[r,g,b]k\nclips:\n  idle: s0..2 pingpong\n  hit: s2..1 s0*2!7 s1+flipx fps=5 "
          "once\ndefault: hit");
    Bake();
    const SheetData sheet = Sheet("a");
    const auto pictures = [&](int clip) {
        std::string text;
        for (const ClipFrame& frame : sheet.clips.at(clip).frames)
            text += Rows(sheet, frame.frame) + (frame.event ? std::to_string(*frame.event) : "") + " ";
        return text;
    };
    // Back and forth leaves out the frame at the turn and the first one, which the loop itself
    // brings back.
    EXPECT_EQ(pictures(0), "rk gk bk gk ");
    // The run s2..1 counts down, s0 is held for two frames with the event on the first of them
    // only, and the flipped s1 is a picture that no sprite in the file has.
    EXPECT_EQ(pictures(1), "bk gk rk7 rk kg ");
    EXPECT_EQ(sheet.defaultClip, 1);
    EXPECT_FALSE(sheet.clips[1].loops);
    EXPECT_EQ(sheet.clips[1].fps, 5);
}

TEST_F(SpriteBakingTest, ASheetsBytesDependOnlyOnWhatItHolds) {
    Write("a", "sprites:\n  s{0..2}: $[r,g,b]k\nclips:\n  idle: s0..2 pingpong\n  hit: s2 s0!7 s1 once");
    Bake();
    const auto bytes = [](const fs::path& file) {
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    };
    const fs::path baked = Baked() / SheetData::PathOf("a");
    const fs::path copy = folder.Path() / "copy.sheet";
    SheetData sheet = Sheet("a");
    sheet.Save(copy);
    // Loading and saving must lose nothing and add nothing.
    EXPECT_EQ(bytes(copy), bytes(baked));

    // An event that was set and then taken away leaves its number in memory, which is no part of the sheet.
    for (ClipData& clip : sheet.clips)
        for (ClipFrame& step : clip.frames) step.event = step.event.value_or(1234);
    // The sheet goes out to a file and back with an event on every frame, and then loses the added
    // ones.
    sheet.Save(copy);
    sheet = SheetData::Load(copy, SheetData::Pixels::Read);
    for (ClipData& clip : sheet.clips)
        for (ClipFrame& step : clip.frames)
            if (step.event == 1234) step.event.reset();
    sheet.Save(copy);
    EXPECT_EQ(bytes(copy), bytes(baked));
    // The real event was kept by value_or and is not 1234, so it has to come through unchanged.
    EXPECT_EQ(sheet.clips.at(1).frames.at(1).event, 7);
}

TEST_F(SpriteBakingTest, ASheetIsPackedAndADamagedOneIsRefused) {
    Write("a", "sprites:\n  wall: rect 0 0 300 200 r; rect 10 10 40 40 g\nclips:\n  idle: wall");
    Bake();
    const fs::path baked = Baked() / SheetData::PathOf("a");
    const SheetData sheet = Sheet("a");
    EXPECT_EQ(Rows(sheet, 0).substr(0, 4), "rrrr");
    // The picture is mostly one colour, so it must pack to less than a fiftieth of its pixels.
    EXPECT_LT(fs::file_size(baked), sheet.image.pixels.size() * sizeof(Pixel) / 50);

    std::ostringstream read;
    read << std::ifstream(baked, std::ios::binary).rdbuf();
    const std::string bytes = read.str();
    // The picture's width and height come just before the size of its packed bytes, which end the file.
    const std::size_t size = bytes.find("\x28\xb5\x2f\xfd") - 4 - 2 * sizeof(int);
    std::vector<std::pair<std::string, std::string>> damages = {
        {"cut short", bytes.substr(0, bytes.size() - 3)},
        {"another width", bytes.substr(0, size) + '\x2d' + bytes.substr(size + 1)},
        {"a negative height", bytes.substr(0, size + 4) + "\xff\xff\xff\xff" + bytes.substr(size + 8)},
    };
    // Every packed byte is damaged once, each in a copy of its own.
    for (std::size_t at = size + 12; at < bytes.size(); ++at) {
        damages.emplace_back(fmt::format("byte {} changed", at), bytes);
        // Turning over all eight bits makes sure that the byte differs from what it was.
        damages.back().second[at] ^= 0xff;
    }
    const fs::path copy = folder.Path() / "copy.sheet";
    for (const auto& [damage, damaged] : damages) {
        std::ofstream(copy, std::ios::binary) << damaged;
        EXPECT_THROW(SheetData::Load(copy, SheetData::Pixels::Read), std::runtime_error) << damage;
        // What is drawn later is still known.
        EXPECT_EQ(SheetData::Load(copy, SheetData::Pixels::Skip).frames.size(), 1u) << damage;
    }
}

TEST_F(SpriteBakingTest, TheIconSheetIsAlsoBakedAsTheDesktopsIcons) {
    // Each sprite is named by the length of its side in pixels, and must be a square of that size.
    Write("icon", "sprites:\n  2: rr; gg\n  3: size 3 3; dot 1 1 b");
    Bake();
    ASSERT_THAT(errors, testing::IsEmpty());
    const fs::path theme = Baked() / "icons/hicolor";
    std::ostringstream bytes;
    bytes << std::ifstream(theme / "3x3/apps/org.quietrecall.QuietRecall.png", std::ios::binary).rdbuf();
    const std::optional<Image> icon = DecodeImage(bytes.str());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 3);
    EXPECT_EQ(icon->At(1, 1), Palette::Load(Sprites() / "palette.yaml").Key('b'));
    // The pixels around the dot were never drawn and must stay transparent in the image file.
    EXPECT_EQ(icon->At(0, 0).a, 0);
    EXPECT_TRUE(fs::exists(theme / "2x2/apps/org.quietrecall.QuietRecall.png"));

    // One name is no number, one picture is 3 by 1 under the name 2, and one has a dot at 3 where
    // a side of 3 ends at 2.
    for (const char* text : {"sprites: {large: rr}", "sprites: {2: rrr}", "sprites: {'3': size 3 3; dot 3 1 b}"}) {
        Write("icon", text);
        Bake();
        EXPECT_THAT(errors, ElementsAre(HasSubstr("name each by its side"))) << text;
    }
    // The icon from the good bake must not remain after the sheet has failed.
    EXPECT_FALSE(fs::exists(theme / "3x3/apps/org.quietrecall.QuietRecall.png"));
}

TEST_F(SpriteBakingTest, FamiliesLookUpNamesAndVariablesInTheSheetBeingBaked) {
    Write("parts", "sprites: {round: '2', flat: '22'}");
    // Each variant becomes a sheet of its own, named after the file and the variant. The hat is
    // drawn first and the head one pixel to its right.
    Write("robot",
          "import: [parts]\nsprites: {_hat: k, stand: use _hat; use $head 1 0}\nvariants:\n"
          "  one: {head: round}\n  two: {head: flat, ramp: kwk}");
    Write("chief", "extends: robot/two\nsprites: {_hat: c}");
    Bake();
    EXPECT_EQ(Rows(Sheet("robot/one"), 0), "kg");
    // Here the head is "22", and the variant's ramp kwk makes colour 2 white, where the other
    // variant takes g from the palette.
    EXPECT_EQ(Rows(Sheet("robot/two"), 0), "kww");
    // The stand comes from the robot but uses the chief's hat, because names are looked up in the
    // sheet being baked.
    EXPECT_EQ(Rows(Sheet("chief"), 0), "cww");
}

TEST_F(SpriteBakingTest, MistakesNameTheirLineAndSpareOtherFiles) {
    Write("good", "sprites: {dot: r}");
    const std::pair<const char*, const char*> cases[] = {
        {"sprites:\n  a: |\n    rr\n    rZ", "bad.yaml:4: 'Z' is not in the palette"},
        {"sprites:\n  a: rect 0 0 2 r", "bad.yaml:2: 'r' is not a number"},
        {"sprites:\n  a: rect 0 0 2 2 r rund=1", "bad.yaml:2: 'rect' does not take 'rund=1'"},
        {"sprites:\n  a: use b\n  b: use a", "bad.yaml:3: the sprite 'a' is unknown, or uses itself"},
        {"sprites:\n  a: dot $x 0 r", "bad.yaml:2: the variable $x is not set"},
        {"sprites: {a: r}\nclips:\n  go: a b", "bad.yaml:3: the sprite 'b' is unknown"},
        {"sprites: {a: r}\nclip: {}", "bad.yaml:2: unknown key 'clip'"},
        {"extends: bad", "bad.yaml:1: unknown sheet 'bad'"},
    };
    for (const auto& [text, message] : cases) {
        Write("bad", text);
        Bake();
        // Exactly one error, so the good file next to the bad one must not add any.
        EXPECT_THAT(errors, ElementsAre(HasSubstr(message)));
    }
    EXPECT_EQ(Rows(Sheet("good"), 0), "r");
}

TEST_F(SpriteBakingTest, OnlyWhatAnEditReachesIsBakedAgain) {
    Write("part", "sprites: {bolt: r}");
    Write("user", "sprites: {plate: use part/bolt}");
    Write("other", "sprites: {dot: g}");
    Bake();
    // Nothing has changed since the first bake, so nothing is baked.
    EXPECT_EQ(Bake(), 0);

    Write("part", "sprites: {bolt: b}");
    // The edited file and the one that draws its bolt are baked, but not the third, which uses
    // neither.
    EXPECT_EQ(Bake(), 2);
    EXPECT_EQ(Rows(Sheet("user"), 0), "b");

    fs::remove(Sprites() / "other.yaml");
    // A removed source gives nothing to bake, yet its sheet has to go.
    EXPECT_EQ(Bake(), 0);
    EXPECT_FALSE(fs::exists(Baked() / SheetData::PathOf("other")));
}

}  // namespace
