#pragma once

#include <array>
#include <optional>

#include "platform/core/math.h"

/// The inks of menu captions and their shadows.
enum class Ink {
    Alert,
    AlertShadow,
    Mint,
    Green,
    Navy,
    Indigo,
    Faded,
    FadedShadow,
    Steel,
    Crimson,
    Ochre,
    Haze,
    Soot,
    CrimsonShadow,
    Khaki,
    KhakiShadow
};

inline constexpr std::array<Color, 16> kMenuPalette{
    Color::FromBytes(205, 0, 2),     Color::FromBytes(50, 4, 120),    Color::FromBytes(0, 206, 126),
    Color::FromBytes(21, 133, 9),    Color::FromBytes(6, 58, 123),    Color::FromBytes(56, 55, 163),
    Color::FromBytes(62, 57, 76),    Color::FromBytes(14, 22, 32),    Color::FromBytes(1, 109, 172),
    Color::FromBytes(193, 0, 2),     Color::FromBytes(158, 126, 18),  Color::FromBytes(96, 0, 255, 125),
    Color::FromBytes(22, 28, 25),    Color::FromBytes(18, 9, 0, 179), Color::FromBytes(204, 196, 107),
    Color::FromBytes(255, 0, 0, 115)};

inline constexpr Color kWhiteInk{};
inline constexpr Color kBlackInk{0, 0, 0, 1};

constexpr Color ColorOf(Ink ink) {
    return kMenuPalette[static_cast<std::size_t>(ink)];
}

struct ItemColors {
    Color caption;
    Color shadow;
};

constexpr ItemColors Inks(Ink caption, Ink shadow) {
    return {ColorOf(caption), ColorOf(shadow)};
}

/// The colours of an item's caption. Without its own highlight it turns red.
struct ItemStyle {
    ItemColors normal;
    std::optional<ItemColors> highlighted;

    static constexpr ItemStyle Steady(ItemColors colors) { return {colors, colors}; }
};

/// The first two are dark inks, for the prefab ui/item; the others are light, for ui/dark_item.
namespace item_styles {

inline constexpr ItemStyle kStandard{Inks(Ink::Green, Ink::Navy), std::nullopt};
inline constexpr ItemStyle kUnavailable{Inks(Ink::Faded, Ink::FadedShadow), std::nullopt};
inline constexpr ItemStyle kTouch = ItemStyle::Steady(Inks(Ink::Mint, Ink::Navy));
inline constexpr ItemStyle kPrompt = ItemStyle::Steady({kWhiteInk, ColorOf(Ink::Haze)});

}  // namespace item_styles
