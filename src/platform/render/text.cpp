#include "platform/render/text.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/settings.h"
#include "platform/render/draw_list.h"

namespace {

/// A shadow falls one unit for each so many of the text's size.
constexpr float kSizePerShadowUnit = 16;
/// A wide glyph such as a Hangul syllable is drawn as tall as leaves a tenth to an eighth of its line blank, and no
/// more. The lines of a text that holds one are set a unit further apart, or more in small print, so that at least
/// this much lies between them, as between Latin ones.
constexpr float kLeastWideLineGap = 2;
constexpr float kLeastWideLineSpacing = 1;
constexpr float kLinePerWideGlyphGap = 8;

}  // namespace

void Text::SetText(std::string_view content) {
    if (text == content) return;
    text = content;
    stale = true;
}

void Text::SetFontSize(float lineHeight) {
    size = lineHeight;
    stale = true;
}

void Text::SetWrapWidth(float width) {
    wrapWidth = width;
    stale = true;
}

void Text::SetMaxChars(int count) {
    stale |= maxChars != count;
    maxChars = count;
}

void Text::SetInlineStyling(bool styled) {
    inlineStyling = styled;
    stale = true;
}

const TextLayout& Text::Layout() const {
    if (std::exchange(stale, false)) {
        const int wrapColumns = wrapWidth > 0 && size > 0 ? std::max(1, FloorToInt(wrapWidth * 2 / size)) : 0;
        layout.Build(text, {inlineStyling, wrapColumns, maxChars < 0 ? std::nullopt : std::optional(maxChars)});
    }
    return layout;
}

float Text::FittedSize() const {
    if (fitWidth <= 0 || Layout().columns * size / 2 <= fitWidth) return size;
    // Whole sizes are the crisp ones.
    return std::max(1.0F, std::floor(fitWidth * 2 / Layout().columns));
}

float Text::LineSpacing(float lineHeight) const {
    const auto wide = [](const TextLayout::Glyph& glyph) { return glyph.cells > 1; };
    if (LineCount() < 2 || std::ranges::none_of(Layout().glyphs, wide)) return lineSpacing;
    // Whole units, so that each line stays on the pixel grid.
    return std::max(
        {lineSpacing, kLeastWideLineSpacing, std::ceil(kLeastWideLineGap - lineHeight / kLinePerWideGlyphGap)});
}

Rect Text::LocalBounds() const {
    const float lineHeight = FittedSize(), spacing = LineSpacing(lineHeight);
    return AnchoredBox(anchor, {Layout().columns * lineHeight / 2, LineCount() * (lineHeight + spacing) - spacing});
}

void Text::Draw(DrawList& list) const {
    const Rect box = LocalBounds();
    const float lineHeight = FittedSize(), cellWidth = lineHeight / 2, alignment = PivotOf(anchor).x;
    const float spacing = LineSpacing(lineHeight);
    const Color own = GetColor();
    const auto drawAll = [&](GlyphStyle::Stroke stroke, Vec2 offset, const std::optional<Color>& beneath) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            const float indent = (layout.columns - layout.lineColumns[glyph.line]) * alignment;
            const Rect cell{box.x + offset.x + (indent + glyph.column) * cellWidth,
                            box.Max().y + offset.y - lineHeight - glyph.line * (lineHeight + spacing),
                            glyph.cells * cellWidth, lineHeight};
            const Color color = beneath ? *beneath : glyph.color.value_or(own.WithAlpha(1));
            list.AddGlyph({glyph.code, font, static_cast<unsigned char>(glyph.cells), bold, stroke}, cell,
                          color.WithAlpha(color.a * own.a));
        }
    };
    const float fall = std::max(1.0F, std::round(2 * lineHeight / kSizePerShadowUnit)) / 2;
    if (shadow) drawAll(outline ? GlyphStyle::Stroke::Halo : GlyphStyle::Stroke::Plain, {fall, -fall}, shadow);
    if (outline) drawAll(GlyphStyle::Stroke::Halo, {}, outline);
    drawAll(GlyphStyle::Stroke::Plain, {}, std::nullopt);
}

void Text::Declare(Settings& settings) {
    settings.Add("text", text);
    settings.Add("font", font);
    settings.Add("size", size);
    settings.Add("anchor", anchor);
    settings.Add("wrapWidth", wrapWidth);
    settings.Add("fitWidth", fitWidth);
    settings.Add("lineSpacing", lineSpacing);
    settings.Add("maxChars", maxChars);
    settings.Add("inlineStyling", inlineStyling);
    settings.Add("bold", bold);
    settings.Add("outline", outline);
    settings.Add("shadow", shadow);
    Drawable::Declare(settings);
}
