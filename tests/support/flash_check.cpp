#include "support/flash_check.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/engine.h"

namespace {

/// Frames are measured in square cells, this many across: the mean of a cell is what its part of the screen looks
/// like from a player's seat. A picture that moves, or a camera that pans, changes single pixels often, but not the
/// mean of a cell, and is no flash.
constexpr int kCellsAcross = 16;
/// The points along a side of a cell that are measured.
constexpr int kPointsAcrossCell = 16;

constexpr float kLuminanceChange = 0.1F;
constexpr float kDarkerBelow = 0.8F;
constexpr float kSaturatedRed = 0.8F;
constexpr float kRedScale = 320;
constexpr float kRedChange = 20;
/// The longest run of flashes a cell can tell.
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
    if (frames == 0) {
        size = {frame.width, frame.height};
        side = std::max(1, frame.width / kCellsAcross);
        across = (frame.width + side - 1) / side;
        const std::size_t cells = static_cast<std::size_t>(across) * ((frame.height + side - 1) / side);
        for (Track& track : tracks) track.cells.assign(cells, {});
        weights.assign(cells, 0);
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) ++weights[static_cast<std::size_t>(y / side) * across + x / side];
    } else if (size != Resolution{frame.width, frame.height}) {
        throw std::invalid_argument("the frames of a flash check must all be of one size");
    }
    const std::array<float, 256>& linear = Linear();
    const int step = std::max(1, side / kPointsAcrossCell);
    for (std::size_t index = 0; index < weights.size(); ++index) {
        const int left = static_cast<int>(index % across) * side, top = static_cast<int>(index / across) * side;
        float r = 0, g = 0, b = 0;
        int points = 0;
        for (int y = top + step / 2; y < std::min(top + side, frame.height); y += step) {
            for (int x = left + step / 2; x < std::min(left + side, frame.width); x += step, ++points) {
                const Pixel& pixel = frame.At(x, y);
                r += linear[pixel.r];
                g += linear[pixel.g];
                b += linear[pixel.b];
            }
        }
        r /= static_cast<float>(points);
        g /= static_cast<float>(points);
        b /= static_cast<float>(points);
        const float sum = r + g + b;
        const bool red = sum > 0 && r / sum >= kSaturatedRed;
        Follow(Kind::General, tracks[0].cells[index], 0.2126F * r + 0.7152F * g + 0.0722F * b);
        Follow(Kind::Red, tracks[1].cells[index], red ? std::max(0.0F, (r - g - b) * kRedScale) : 0);
    }
    for (Track& track : tracks) Tally(track);
    ++frames;
}

void FlashCheck::Follow(Kind kind, Cell& cell, float value) const {
    if (frames == 0) {
        cell.low = cell.high = value;
        return;
    }
    const bool general = kind == Kind::General;
    const auto enough = [general](float change) { return general ? change >= kLuminanceChange : change > kRedChange; };
    const auto turn = [&cell, value](std::int8_t direction, float origin) {
        cell.direction = direction;
        cell.origin = origin;
        cell.counted = false;
        cell.low = cell.high = value;
    };
    if (cell.direction <= 0 && enough(value - cell.low)) {
        turn(1, cell.low);
    } else if (cell.direction >= 0 && enough(cell.high - value)) {
        turn(-1, cell.high);
    } else {
        cell.low = std::min(cell.low, value);
        cell.high = std::max(cell.high, value);
    }
    // A change counts once its darker side is dark enough, which for a fall may be some frames after it began.
    if (cell.counted || cell.direction == 0) return;
    if (general && std::min(cell.origin, value) >= kDarkerBelow) return;
    cell.counted = true;
    if (cell.count == kTurnsKept) {
        cell.oldest = (cell.oldest + 1) % kTurnsKept;
        --cell.count;
    }
    cell.turns[(cell.oldest + cell.count) % kTurnsKept] = frames;
    ++cell.count;
}

void FlashCheck::Tally(Track& track) const {
    // How much of the screen flashed at least so often within the second that ends with this frame.
    std::array<std::size_t, kMostFlashes + 1> atLeast{};
    std::size_t screen = 0;
    for (std::size_t index = 0; index < track.cells.size(); ++index) {
        Cell& cell = track.cells[index];
        while (cell.count > 0 && cell.turns[cell.oldest] <= frames - kFramesPerSecond) {
            cell.oldest = (cell.oldest + 1) % kTurnsKept;
            --cell.count;
        }
        atLeast[std::min(cell.count / 2, kMostFlashes)] += weights[index];
        screen += weights[index];
    }
    for (int flashes = kMostFlashes; flashes > 0; --flashes) atLeast[flashes - 1] += atLeast[flashes];
    int flashes = 0;
    while (flashes < kMostFlashes && atLeast[flashes + 1] * 4 >= screen) ++flashes;
    if (flashes > track.worst.flashes) track.worst = {flashes, std::max(0, frames - kFramesPerSecond + 1)};
}

std::vector<std::string> FlashCheck::Faults() const {
    std::vector<std::string> faults;
    for (const Kind kind : {Kind::General, Kind::Red}) {
        const Second worst = Worst(kind);
        if (worst.flashes <= kMostPerSecond) continue;
        faults.push_back(fmt::format("{}: {} {} flashes in the second from {:.2f} s (frames {} to {}), at most {}",
                                     what, worst.flashes, kind == Kind::General ? "general" : "red",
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
