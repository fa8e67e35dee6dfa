#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/anchor.h"
#include "platform/render/drawable.h"
#include "platform/render/font.h"
#include "platform/render/text_layout.h"

/// Lines of UTF-8 text, rasterised at the window's resolution. Every change shows in the bounds at once.
///
///     Text: {text: PAUSED, size: 16, anchor: Center, color: "#ffcf5c", outline: "#14121f"}
///
/// `size` is the height of a line, and a letter is half as wide: 8 suits bubbles and small print, 10 to 12 menus, and
/// 14, 16, 24 or 32 titles. Lines are aligned to the anchor's side. Other settings: font, bold (on), wrapWidth,
/// fitWidth, lineSpacing, maxChars, inlineStyling (text_layout.h), shadow, sortingOrder.
class Text final : public Drawable {
public:
    static constexpr float kDefaultSize = 10;
    static constexpr int kNoLimit = -1;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view content);

    Font GetFont() const { return font; }
    void SetFont(Font face) { font = face; }
    float FontSize() const { return size; }
    void SetFontSize(float lineHeight);
    void SetAnchor(Anchor point) { anchor = point; }

    /// In units; 0 never wraps.
    float WrapWidth() const { return wrapWidth; }
    void SetWrapWidth(float width);
    /// A text that would be wider is drawn smaller, so that long translations fit. 0 is no limit.
    void SetFitWidth(float width) { fitWidth = width; }
    /// How many characters show, markup aside.
    int MaxChars() const { return maxChars; }
    void SetMaxChars(int count);
    bool InlineStyling() const { return inlineStyling; }
    void SetInlineStyling(bool styled);
    /// Drawn beneath the letters: the outline round them, then the shadow below it.
    bool HasOutline() const { return outline.has_value(); }
    bool HasShadow() const { return shadow.has_value(); }

    int LineCount() const { return static_cast<int>(Layout().lineColumns.size()); }
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
    void Declare(Settings& settings) override;

private:
    const TextLayout& Layout() const;
    float FittedSize() const;
    /// The room between two lines: more than lineSpacing where wide glyphs would leave too little.
    float LineSpacing(float lineHeight) const;

    std::string text;
    Font font = Font::Default;
    float size = kDefaultSize;
    Anchor anchor = Anchor::Center;
    float wrapWidth = 0;
    float fitWidth = 0;
    float lineSpacing = 0;
    int maxChars = kNoLimit;
    bool inlineStyling = false;
    bool bold = true;
    std::optional<Color> outline;
    std::optional<Color> shadow;

    mutable TextLayout layout;
    mutable bool stale = true;
};
