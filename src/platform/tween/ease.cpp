#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// After Linear, each family has an in, an out and an in-out curve, in that order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Shape { In, Out, InOut, Count };

float BounceOut(float t) {
    constexpr float kGravity = 7.5625F;
    constexpr float kSpan = 2.75F;
    const auto hop = [t](float apex, float floor) {
        return kGravity * (t - apex / kSpan) * (t - apex / kSpan) + floor;
    };
    if (t < 1 / kSpan) return hop(0, 0);
    if (t < 2 / kSpan) return hop(1.5F, 0.75F);
    if (t < 2.5F / kSpan) return hop(2.25F, 0.9375F);
    return hop(2.625F, 0.984375F);
}

float EaseIn(Family family, float t) {
    constexpr float kOvershoot = 1.70158F;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75F) * 2 * kPi / 3);
        case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;
    const auto family = static_cast<Family>((ToInt(ease) - 1) / ToInt(Shape::Count));
    switch (static_cast<Shape>((ToInt(ease) - 1) % ToInt(Shape::Count))) {
        case Shape::In: return EaseIn(family, progress);
        case Shape::Out: return 1 - EaseIn(family, 1 - progress);
        default: return progress < 0.5F ? EaseIn(family, 2 * progress) / 2 : 1 - EaseIn(family, 2 - 2 * progress) / 2;
    }
}
