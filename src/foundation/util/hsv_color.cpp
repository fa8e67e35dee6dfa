/*
 * Converts colours between red-green-blue and hue-saturation-brightness, and blends them in the
 * second form. Hue is stored as a fraction of the circle but worked out in degrees, where six
 * sectors of 60 each have one channel at its highest, one at its lowest and one moving between
 * them. FromRgb finds the sector from the largest channel, and ToColor rebuilds the channels from
 * the sector. Lerp deals with black itself and leaves grey to BlendHues.
 */
#include "foundation/util/hsv_color.h"

#include "platform/core/log.h"

namespace {

constexpr float kCircle = 360;
constexpr float kSector = 60;
constexpr float kGreen = 120;
constexpr float kBlue = 240;

// Grey carries hue 0 merely as a filler. Blending from that number would drag the colour through
// unrelated hues, so the other end's hue serves for the whole blend.
float BlendHues(const HsvColor& a, const HsvColor& b, float t) {
    if (a.saturation == 0) return b.hue;
    if (b.saturation == 0) return a.hue;
    float degrees = LerpAngle(a.hue * kCircle, b.hue * kCircle, t);
    // The short way from 350 to 10 degrees crosses the ends of the circle, so the angle may need
    // bringing back. Exactly 360 stays as it is, and the last sector of ToColor accepts it.
    if (degrees < 0 || degrees > kCircle) degrees = Wrap(degrees, kCircle);
    return degrees / kCircle;
}

}  // namespace

HsvColor HsvColor::FromRgb(Color color) {
    const auto [r, g, b, a] = color;
    const float max = std::max({r, g, b});
    // Black leaves here because the saturation below divides by max; grey leaves next because the
    // hue divides by spread.
    if (max <= 0) return {0, 0, 0, a};
    const float spread = max - std::min({r, g, b});
    if (spread == 0) return {0, 0, max, a};

    // Taken as if red were the largest, then replaced when green or blue is. On a tie the formulas
    // agree: for yellow (1, 1, 0) red's gives 60, and green's gives -60 + 120 = 60.
    float degrees = (g - b) / spread * kSector;
    if (g == max) {
        degrees = (b - r) / spread * kSector + kGreen;
    } else if (b == max) {
        degrees = (r - g) / spread * kSector + kBlue;
    }
    // Red with more blue than green falls below zero: (1, 0, 0.5) gives -30, stored as 330
    // degrees.
    if (degrees < 0) degrees += kCircle;
    return {degrees * (1 / kCircle), spread / max, max, a};
}

Color HsvColor::ToColor(float hue, float saturation, float value, float alpha) {
    const auto clamped = [alpha](float r, float g, float b) {
        return Color{Clamp01(r), Clamp01(g), Clamp01(b), alpha};
    };
    if (saturation == 0) return clamped(value, value, value);

    const float degrees = hue * kCircle;
    const float chroma = value * saturation;
    const float low = value - chroma;
    // The moving channel, linear within its sector. At 30 degrees with full saturation and
    // brightness, rising(0) is 0 + 30 * 1 / 60 = 0.5, which makes orange (1, 0.5, 0).
    const auto rising = [&](float from) { return low + (degrees - from) * chroma / kSector; };
    const auto falling = [&](float until) { return low + (until - degrees) * chroma / kSector; };
    if (degrees < kSector) return clamped(value, rising(0), low);
    if (degrees < kGreen) return clamped(falling(kGreen), value, low);
    if (degrees < kGreen + kSector) return clamped(low, value, rising(kGreen));
    if (degrees < kBlue) return clamped(low, falling(kBlue), value);
    if (degrees < kBlue + kSector) return clamped(rising(kBlue), low, value);
    if (degrees <= kCircle) return clamped(value, low, falling(kCircle));
    return clamped(0, 0, 0);
}

HsvColor HsvColor::Lerp(HsvColor a, HsvColor b, float t) {
    const float value = ::Lerp(a.value, b.value, t);
    const float alpha = ::Lerp(a.alpha, b.alpha, t);
    // Black has no hue or saturation of its own, so a fade from it keeps the other colour's tint
    // and changes just brightness and alpha.
    if (a.value == 0) return {b.hue, b.saturation, value, alpha};
    if (b.value == 0) return {a.hue, a.saturation, value, alpha};
    return {BlendHues(a, b, t), ::Lerp(a.saturation, b.saturation, t), value, alpha};
}

std::string HsvColor::ToText() const {
    return fmt::format("H:{} S:{} V:{}", hue, saturation, value);
}

void HsvColor::SelfTest() {
    const std::pair<const char*, Color> samples[] = {{"red", {1, 0, 0}},   {"green", {0, 1, 0}},
                                                     {"blue", {0, 0, 1}},  {"grey", {0.5F, 0.5F, 0.5F}},
                                                     {"white", {1, 1, 1}}, {"mint", {0.4F, 1, 0.84F}}};
    for (const auto& [name, color] : samples) Log::Info("{}: {}", name, FromRgb(color).ToText());
    const Color back = FromRgb({0.643137F, 0.321568F, 0.329411F}).ToColor();
    Log::Info("round trip: RGBA({}, {}, {}, {})", back.r, back.g, back.b, back.a);
}
