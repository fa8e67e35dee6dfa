#include "platform/sdl/glyph_rasteriser.h"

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
constexpr int kTerminus = 0;
constexpr int kUnifont = 1;
constexpr Typeface kTypefaces[] = {
    {"/usr/share/fonts/truetype/terminus", "TerminusTTF-", kTerminusSizes, 0.8F},
    {"/usr/share/fonts/opentype/unifont", "unifont.", kUnifontSizes, 0.85F},
};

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

struct Sizing {
    int size = 0;
    int magnification = 1;
};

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

GlyphRasteriser::GlyphRasteriser() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
}

GlyphRasteriser::~GlyphRasteriser() {
    fonts.clear();
    TTF_Quit();
}

GlyphRasteriser::Bitmap GlyphRasteriser::Rasterise(const GlyphStyle& style, int height) {
    const int preferred = style.font == Font::Korean ? kUnifont : kTerminus;
    for (const int face : {preferred, kTerminus + kUnifont - preferred}) {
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
        if (style.stroke == GlyphStyle::Stroke::Halo) {
            const int reach = std::max(1, (height + kHeightPerStrokePixel / 2) / kHeightPerStrokePixel);
            bitmap = {Thicken(bitmap.image, 2 * reach, 2 * reach), bitmap.left - reach, bitmap.top - reach};
        }
        return bitmap;
    }
    GlyphStyle unknown = style;
    unknown.code = '?';
    return style.code == unknown.code ? Bitmap{} : Rasterise(unknown, height);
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
    font.reset(TTF_OpenFont(files[typeface].c_str(), size));
    return font.get();
}
