#pragma once

#include <string>

#include "platform/core/math.h"

/// A colour as hue (a fraction of the circle from red), saturation and brightness, each from 0 to 1.
struct HsvColor {
    HsvColor() = default;
    HsvColor(float hue, float saturation, float value, float alpha = 1)
        : hue(hue), saturation(saturation), value(value), alpha(alpha) {}
    explicit HsvColor(Color color) : HsvColor(FromRgb(color)) {}

    static HsvColor FromRgb(Color color);
    /// A hue above 1 gives black.
    static Color ToColor(float hue, float saturation, float value, float alpha);
    Color ToColor() const { return ToColor(hue, saturation, value, alpha); }
    /// The short way round the hue circle. Black and grey take the other colour's hue.
    static HsvColor Lerp(HsvColor a, HsvColor b, float t);

    std::string ToText() const;
    /// Logs a few conversions.
    static void SelfTest();

    float hue = 0;
    float saturation = 0;
    float value = 0;
    float alpha = 1;
};
