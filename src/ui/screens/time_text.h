#pragma once

#include <fmt/core.h>

#include <string>

/// Hours, minutes and seconds, as in 01:02:05.
inline std::string TimeText(int seconds) {
    constexpr int kSixty = 60;
    const int minutes = seconds / kSixty;
    return fmt::format("{:02}:{:02}:{:02}", minutes / kSixty, minutes % kSixty, seconds % kSixty);
}
