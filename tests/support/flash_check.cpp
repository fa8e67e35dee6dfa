#include "support/flash_check.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/engine.h"

namespace {

/// Frames are looked at on a grid about this many points across: a quarter of the screen is thousands of them.
constexpr int kPointsAcross = 320;

constexpr float kLuminanceChange = 0.1F;
constexpr float kDarkerBelow = 0.8F;
constexpr float kSaturatedRed = 0.8F;
constexpr float kRedScale = 320;
constexpr float kRedChange = 20;
/// The longest run of flashes a point can tell.
constexpr int kMostFlashes = 16;

/// sRGB to linear, for each byte.
const std::array<float, 256>& Linear() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> values{};
        for (int byte = 0; byte < 256; ++byte) {
            const float c = static_cast<float>(byte) / 255;
            values[byte] = c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
        }
        return values;
    }();
    return table;
}

}  // namespace

FlashCheck::FlashCheck(std::string what) : what(std::move(what)) {}

void FlashCheck::Add(const Image& frame) {
    if (frames == 0) stride = std::max(1, frame.width / kPointsAcross);
    const int across = (frame.width + stride - 1) / stride;
    const std::size_t points = static_cast<std::size_t>(across) * ((frame.height + stride - 1) / stride);
    if (frames == 0) {
        for (Track& track : tracks) track.points.assign(points, {});
    } else if (points != tracks[0].points.size()) {
        throw std::invalid_argument("the frames of a flash check must all be of one size");
    }
    const std::array<float, 256>& linear = Linear();
    std::size_t index = 0;
    for (int y = stride / 2; y < frame.height; y += stride) {
        for (int x = stride / 2; x < frame.width; x += stride, ++index) {
            const Pixel& pixel = frame.At(x, y);
            const float r = linear[pixel.r], g = linear[pixel.g], b = linear[pixel.b];
            const float sum = r + g + b;
            const bool red = sum > 0 && r / sum >= kSaturatedRed;
            Follow(Kind::General, tracks[0].points[index], 0.2126F * r + 0.7152F * g + 0.0722F * b);
            Follow(Kind::Red, tracks[1].points[index], red ? std::max(0.0F, (r - g - b) * kRedScale) : 0);
        }
    }
    for (Track& track : tracks) Tally(track);
    ++frames;
}

void FlashCheck::Follow(Kind kind, Point& point, float value) const {
    if (frames == 0) {
        point.low = point.high = value;
        return;
    }
    const bool general = kind == Kind::General;
    const auto enough = [general](float change) { return general ? change >= kLuminanceChange : change > kRedChange; };
    if (point.direction <= 0 && enough(value - point.low)) {
        point = {.low = value, .high = value, .origin = point.low, .direction = 1, .oldest = point.oldest,
                 .count = point.count, .turns = point.turns};
    } else if (point.direction >= 0 && enough(point.high - value)) {
        point = {.low = value, .high = value, .origin = point.high, .direction = -1, .oldest = point.oldest,
                 .count = point.count, .turns = point.turns};
    } else {
        point.low = std::min(point.low, value);
        point.high = std::max(point.high, value);
    }
    // A change counts once its darker side is dark enough, which for a fall may be some frames after it began.
    if (point.counted || point.direction == 0) return;
    if (general && std::min(point.origin, value) >= kDarkerBelow) return;
    point.counted = true;
    if (point.count == kTurnsKept) {
        point.oldest = (point.oldest + 1) % kTurnsKept;
        --point.count;
    }
    point.turns[(point.oldest + point.count) % kTurnsKept] = frames;
    ++point.count;
}

void FlashCheck::Tally(Track& track) const {
    // How many points flashed at least so often within the second that ends with this frame.
    std::array<std::size_t, kMostFlashes + 1> atLeast{};
    for (Point& point : track.points) {
        while (point.count > 0 && point.turns[point.oldest] <= frames - kFramesPerSecond) {
            point.oldest = (point.oldest + 1) % kTurnsKept;
            --point.count;
        }
        ++atLeast[std::min(point.count / 2, kMostFlashes)];
    }
    for (int flashes = kMostFlashes; flashes > 0; --flashes) atLeast[flashes - 1] += atLeast[flashes];
    int flashes = 0;
    while (flashes < kMostFlashes && atLeast[flashes + 1] * 4 >= track.points.size()) ++flashes;
    if (flashes > track.worst.flashes) track.worst = {flashes, std::max(0, frames - kFramesPerSecond + 1)};
}

std::vector<std::string> FlashCheck::Faults() const {
    std::vector<std::string> faults;
    for (const Kind kind : {Kind::General, Kind::Red}) {
        const Second worst = Worst(kind);
        if (worst.flashes <= kMostPerSecond) continue;
        faults.push_back(fmt::format("{}: {} {} flashes in the second from {:.2f} s (frames {} to {}), at most {}", what,
                                     worst.flashes, kind == Kind::General ? "general" : "red",
                                     static_cast<double>(worst.from) / kFramesPerSecond, worst.from,
                                     worst.from + kFramesPerSecond - 1, kMostPerSecond));
    }
    return faults;
}

FlashWatch::FlashWatch(std::string what, Resolution size) : check(std::move(what)), renderer(size) {
    Engine::Current().EveryFrame(Phase::EndOfFrame, {this, &FlashWatch::Measure});
}

void FlashWatch::Measure() {
    renderer.Draw();
    check.Add(renderer.Pixels());
}
