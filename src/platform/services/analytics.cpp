/*
 * Appends each event to a log as one line of time, name and key=value pairs, such as "1000 start
 * level=3", and moves the log aside once it reaches 131072 bytes.
 */
#include "platform/services/analytics.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/services/files.h"

void LocalAnalyticsLog::Send(std::string_view event, std::initializer_list<AnalyticsParameter> parameters) {
    std::string line = fmt::format("{} {}", Time::WallClockMs(), event);
    for (const auto& [key, value] : parameters) {
        if (key.empty()) continue;
        line += std::visit([name = key](auto shown) { return fmt::format(" {}={}", name, shown); }, value);
    }
    // Done before the closing line break is added, so text with breaks still takes one line.
    std::ranges::replace(line, '\n', ' ');
    line += '\n';

    try {
        Files& files = Service<Files>();
        if (files.Append(kFileName, line) >= kMaxFileBytes) files.Move(kFileName, kOlderFileName);
    } catch (const FileError& error) {
        // Warns at the first failure only.
        if (!std::exchange(warned, true)) Log::Warning("The analytics log is not kept: {}", error.what());
    }
}
