#include "platform/sdl/glyph_rasteriser.h"

#include <fmt/format.h>

#include <cmath>
#include <span>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/sdl/font_coverage.h"
#include "platform/sdl/handles.h"

namespace fs = std::filesystem;

namespace {

struct Typeface {
    const char* folder;
    std::string_view filePrefix;
    /// The sizes at which its glyphs are whole pixels.
    std::span<const int> crispSizes;
    /// The share of a line that lies above the baseline.
    float ascent;
};

constexpr int kTerminusSizes[] = {32, 28, 24, 22, 20, 18, 16, 14, 12};
constexpr int kUnifontSizes[] = {16};
/// Hangul drawn by hand, pixel by pixel, at each of these sizes: one file for each, in the Korean national
/// character set. Their line is centred in the text's.
constexpr int kHangulSizes[] = {24, 20, 18, 16, 14, 12, 10};
constexpr int kTerminus = 0;
constexpr int kUnifont = 1;
constexpr int kHangul = 2;
constexpr int kHangulBold = 3;
constexpr Typeface kTypefaces[] = {
    {"/usr/share/fonts/truetype/terminus", "TerminusTTF-", kTerminusSizes, 0.8F},
    {"/usr/share/fonts/opentype/unifont", "unifont.", kUnifontSizes, 0.85F},
    {"/usr/share/fonts/X11/75dpi", "gulim", kHangulSizes, 0},
    {"/usr/share/fonts/X11/75dpi", "gulim", kHangulSizes, 0},
};
/// The characters whose ink sets a face's height: a digit, and syllables that reach as high and as low as nearly all
/// others do; and one whose descender reaches as low as the face's letters go.
constexpr char32_t kDigit = U'0';
constexpr char32_t kTallSyllables[] = {U'뛰', U'가'};
constexpr char32_t kDescender = U'g';
/// A line leaves at least two blank rows to the next or an eighth of the line, whichever is more, and Hangul drawn
/// coarser is worth it where it stands taller by that much. Text sets the lines of a paragraph further apart.
constexpr int kLeastLineGapPixels = 2;
constexpr int kLinePerLineGapPixel = 8;
constexpr int kLinePerReachGapPixel = 10;
/// The hand-drawn bold clogs at smaller sizes, where the regular weight is drawn instead.
constexpr int kLeastHangulBoldSize = 20;
/// A row of a glyph counts as inked where it is at least half covered.
constexpr Uint8 kInked = 128;

/// A crisp size is used as long as it fills this share of the line; otherwise the glyph is smoothed. A wide glyph
/// asks for more: one that falls short leaves the gap across its double cell as well, and a row of them reads as
/// letters set apart.
constexpr float kLeastFill = 0.8F;
constexpr float kLeastWideFill = 0.9F;
/// Smaller glyphs would clog if they were emboldened, the dense East Asian ones sooner.
constexpr int kLeastBoldSize = 16;
constexpr int kLeastWideBoldSize = 22;
/// Haloes grow by a pixel for each so many of the line's height.
constexpr int kHeightPerStrokePixel = 16;
constexpr std::size_t kMostOpenFonts = 32;
const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);

using Sizing = GlyphRasteriser::Sizing;

int LineGap(int height) {
    return std::max(kLeastLineGapPixels, height / kLinePerLineGapPixel);
}

Sizing ChooseSize(const Typeface& typeface, int height, int cells) {
    Sizing best;
    for (const int size : typeface.crispSizes)
        if (height / size * size > best.size * best.magnification) best = {size, height / size};
    return best.size * best.magnification >= (cells > 1 ? kLeastWideFill : kLeastFill) * height ? best
                                                                                                : Sizing{height, 1};
}

fs::path FindFile(const Typeface& typeface) {
    fs::path best;
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(typeface.folder, noFolder)) {
        const fs::path& file = entry.path();
        // The regular weight's name comes before "-Bold" and "-Italic".
        if (file.filename().string().starts_with(typeface.filePrefix) && (best.empty() || file < best)) best = file;
    }
    if (best.empty()) Log::Warning("No font in {}", typeface.folder);
    return best;
}

Image Magnify(const SDL_Surface& glyph, int factor) {
    Image image(glyph.w * factor, glyph.h * factor);
    for (int y = 0; y < image.height; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const char*>(glyph.pixels) + y / factor * glyph.pitch);
        for (int x = 0; x < image.width; ++x)
            image.At(x, y) = {255, 255, 255, static_cast<Uint8>(row[x / factor] >> 24)};
    }
    return image;
}

/// Smears an image to the right and downwards.
Image Thicken(const Image& image, int across, int down) {
    Image thick(image.width + across, image.height + down, {255, 255, 255, 0});
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Uint8 ink = image.At(x, y).a;
            for (int dy = 0; ink != 0 && dy <= down; ++dy)
                for (int dx = 0; dx <= across; ++dx)
                    thick.At(x + dx, y + dy).a = std::max(thick.At(x + dx, y + dy).a, ink);
        }
    }
    return thick;
}

}  // namespace

GlyphRasteriser::GlyphRasteriser() : toKorean(iconv_open("EUC-KR", "UTF-32LE")) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
}

GlyphRasteriser::~GlyphRasteriser() {
    fonts.clear();
    TTF_Quit();
    if (toKorean != kNoConversion) iconv_close(toKorean);
}

GlyphRasteriser::Bitmap GlyphRasteriser::Rasterise(const GlyphStyle& style, int height) {
    std::optional<Bitmap> bitmap = style.cells > 1 ? RasteriseHangul(style, height) : std::nullopt;
    if (!bitmap) bitmap = RasteriseOutline(style, height);
    if (!bitmap) {
        GlyphStyle unknown = style;
        unknown.code = '?';
        return style.code == unknown.code ? Bitmap{} : Rasterise(unknown, height);
    }
    if (style.stroke == GlyphStyle::Stroke::Halo) {
        const int reach = std::max(1, (height + kHeightPerStrokePixel / 2) / kHeightPerStrokePixel);
        bitmap = {Thicken(bitmap->image, 2 * reach, 2 * reach), bitmap->left - reach, bitmap->top - reach};
    }
    return *bitmap;
}

std::optional<GlyphRasteriser::Bitmap> GlyphRasteriser::RasteriseHangul(const GlyphStyle& style, int height) {
    const char32_t code = KoreanCode(style.code);
    const std::optional<KoreanLine>& line = code == 0 ? std::nullopt : KoreanLineFor(height);
    if (!line) return std::nullopt;
    const auto [size, factor] = line->hangul;
    TTF_Font* font = Open(style.bold && size >= kLeastHangulBoldSize ? kHangulBold : kHangul, size);
    int left = 0, top = 0, advance = 0;
    if (!font || !TTF_GlyphIsProvided32(font, code) ||
        TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, &advance) != 0)
        return std::nullopt;
    const SdlHandle<SDL_Surface> glyph(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    if (!glyph) return std::nullopt;
    return Bitmap{Magnify(*glyph, factor),
                  (style.cells * height / 2 - advance * factor) / 2 + std::min(left, 0) * factor,
                  line->baseline - std::max(TTF_FontAscent(font), top) * factor};
}

std::optional<GlyphRasteriser::Bitmap> GlyphRasteriser::RasteriseOutline(const GlyphStyle& style, int height) {
    for (const int face : {kTerminus, kUnifont}) {
        const auto [size, factor] = ChooseSize(kTypefaces[face], height, style.cells);
        TTF_Font* font = Open(face, size);
        int left = 0, top = 0, advance = 0;
        if (!font || !TTF_GlyphIsProvided32(font, style.code) ||
            TTF_GlyphMetrics32(font, style.code, &left, nullptr, nullptr, &top, &advance) != 0)
            continue;
        const SdlHandle<SDL_Surface> glyph(TTF_RenderGlyph32_Blended(font, style.code, {255, 255, 255, 255}));
        if (!glyph) continue;

        const int baseline = (height - size * factor) / 2 + RoundToInt(size * kTypefaces[face].ascent) * factor;
        Bitmap bitmap{Magnify(*glyph, factor),
                      (style.cells * height / 2 - advance * factor) / 2 + std::min(left, 0) * factor,
                      baseline - std::max(TTF_FontAscent(font), top) * factor};
        if (style.bold && size * factor >= (style.cells == 1 ? kLeastBoldSize : kLeastWideBoldSize))
            bitmap.image = Thicken(bitmap.image, size >= kLeastBoldSize ? factor : factor / 2, 0);
        return bitmap;
    }
    return std::nullopt;
}

GlyphRasteriser::Ink GlyphRasteriser::LatinInk(char32_t code, int height) {
    const std::optional<Bitmap> bitmap = RasteriseOutline({.code = code}, height);
    if (!bitmap) return {};
    const Ink ink = InkOf(bitmap->image);
    return {bitmap->top + ink.top, bitmap->top + ink.bottom, bitmap->left + ink.left, bitmap->left + ink.right};
}

std::optional<GlyphRasteriser::KoreanLine> GlyphRasteriser::HangulBeside(int height) {
    const Ink digit = LatinInk(kDigit, height), descender = LatinInk(kDescender, height);
    if (digit.Height() <= 0) return std::nullopt;
    const int lineGap = LineGap(height);
    // Measured by the tallest syllable, which sets how closely a word's syllables stand; and those that reach furthest
    // leave a tenth of the line, a unit of body text at any scale, which Text adds to between a paragraph's lines.
    const auto inkOf = [&](Sizing sizing) {
        return InkOf(kHangul, sizing.size, kTallSyllables[0]).Height() * sizing.magnification;
    };
    const auto reachOf = [&](Sizing sizing) { return SyllableInk(sizing.size).Height() * sizing.magnification; };
    const int smallest = std::ranges::min(kHangulSizes);
    // The tallest that leaves the gap, and the finer of two that stand about as tall.
    std::optional<Sizing> best;
    for (int factor = 1; smallest * factor <= height; ++factor) {
        for (const int size : kHangulSizes) {
            const int ink = inkOf({size, factor});
            const bool coarser = best && factor > best->magnification;
            if (ink > 0 && size * factor <= height && ink <= height - lineGap &&
                reachOf({size, factor}) <= height - std::max(1, height / kLinePerReachGapPixel) &&
                (!best || (coarser ? ink >= inkOf(*best) + lineGap : ink > inkOf(*best))))
                best = Sizing{size, factor};
        }
    }
    // Where even the smallest leaves no gap, it is still better whole than smoothed, as long as it fits.
    if (!best && smallest <= height && inkOf({smallest, 1}) > 0) best = Sizing{smallest, 1};
    TTF_Font* font = best ? Open(kHangul, best->size) : nullptr;
    int glyphTop = 0;
    if (!font ||
        TTF_GlyphMetrics32(font, KoreanCode(kTallSyllables[0]), nullptr, nullptr, nullptr, &glyphTop, nullptr) != 0)
        return std::nullopt;
    // Centred on the rows that a Latin line's letters reach, from the top of the digits to the foot of the descenders,
    // half a row high rather than low: the line then leaves as much room above and below as a Latin one does.
    const int ink = reachOf(*best);
    const int reachTop = digit.top, reachEnd = std::max(digit.bottom, descender.bottom) + 1;
    const int inkTop =
        std::clamp(static_cast<int>(std::floor((reachTop + reachEnd - ink) / 2.0)), 0, std::max(0, height - ink));
    const int rowsAboveInk = std::max(TTF_FontAscent(font), glyphTop) - SyllableInk(best->size).top;
    return KoreanLine{*best, inkTop + rowsAboveInk * best->magnification};
}

GlyphRasteriser::Ink GlyphRasteriser::SyllableInk(int size) {
    Ink ink;
    for (const char32_t code : kTallSyllables) {
        const Ink own = InkOf(kHangul, size, code);
        if (own.Height() <= 0) continue;
        ink = ink.Height() <= 0 ? own
                                : Ink{std::min(ink.top, own.top), std::max(ink.bottom, own.bottom),
                                      std::min(ink.left, own.left), std::max(ink.right, own.right)};
    }
    return ink;
}

const std::optional<GlyphRasteriser::KoreanLine>& GlyphRasteriser::KoreanLineFor(int height) {
    if (const auto known = koreanLines.find(height); known != koreanLines.end()) return known->second;
    return koreanLines[height] = HangulBeside(height);
}

GlyphRasteriser::Ink GlyphRasteriser::InkOf(int typeface, int size, char32_t code) {
    if (const auto known = inks.find({typeface, size, code}); known != inks.end()) return known->second;
    TTF_Font* font = Open(typeface, size);
    const char32_t inFile = typeface == kHangul || typeface == kHangulBold ? KoreanCode(code) : code;
    const SdlHandle<SDL_Surface> glyph(
        font && inFile != 0 ? TTF_RenderGlyph32_Blended(font, inFile, {255, 255, 255, 255}) : nullptr);
    return inks[{typeface, size, code}] = glyph ? InkOf(Magnify(*glyph, 1)) : Ink{};
}

GlyphRasteriser::Ink GlyphRasteriser::InkOf(const Image& image) {
    Ink ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y).a < kInked) continue;
            if (ink.Height() == 0) ink = {y, y, x, x};
            ink = {std::min(ink.top, y), y, std::min(ink.left, x), std::max(ink.right, x)};
        }
    }
    return ink;
}

char32_t GlyphRasteriser::KoreanCode(char32_t code) {
    if (toKorean == kNoConversion) return 0;
    std::array<char, 4> in{};
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<char>(code >> (8 * i) & 0xFF);
    std::array<char, 4> out{};
    char* from = in.data();
    char* to = out.data();
    std::size_t fromLeft = in.size(), toLeft = out.size();
    iconv(toKorean, nullptr, nullptr, nullptr, nullptr);
    if (iconv(toKorean, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1) || to - out.data() != 2)
        return 0;
    // Its two bytes, less the high bit that the eight-bit encoding sets on each.
    constexpr char32_t kSevenBits = 0x7F;
    return (static_cast<unsigned char>(out[0]) & kSevenBits) << 8 | (static_cast<unsigned char>(out[1]) & kSevenBits);
}

bool GlyphRasteriser::HasGlyph(char32_t code) {
    return std::ranges::any_of(std::array{kTerminus, kUnifont}, [&](int face) {
        TTF_Font* font = Open(face, kUnifontSizes[0]);
        return font && TTF_GlyphIsProvided32(font, code);
    });
}

bool FontsHaveGlyph(char32_t code) {
    return Service<GlyphRasteriser>().HasGlyph(code);
}

TTF_Font* GlyphRasteriser::Open(int typeface, int size) {
    if (const auto open = fonts.find({typeface, size}); open != fonts.end()) return open->second.get();
    if (fonts.size() >= kMostOpenFonts) fonts.clear();
    if (!files.contains(typeface)) files[typeface] = FindFile(kTypefaces[typeface]);
    auto& font = fonts[{typeface, size}];
    if (typeface == kHangul || typeface == kHangulBold) {
        if (files[typeface].empty()) return nullptr;
        // A bitmap file holds one size, and its first size is asked for by number.
        const fs::path file =
            files[typeface].parent_path() /
            fmt::format("{}{}{}.pcf.gz", kTypefaces[typeface].filePrefix, size, typeface == kHangulBold ? "b" : "");
        font.reset(TTF_OpenFont(file.c_str(), 0));
    } else {
        font.reset(TTF_OpenFont(files[typeface].c_str(), size));
    }
    return font.get();
}
