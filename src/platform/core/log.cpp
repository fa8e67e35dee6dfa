/*
 * Formats log lines, prints those at or above a threshold and hands each one to the registered
 * listeners. A single mutex guards the threshold, the listener list and the delivery itself, so a
 * listener's destructor waits for a line in progress and is not called afterwards.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace {

struct Sinks {
    std::mutex mutex;
    std::vector<const LogListener::Handler*> listeners;
    LogLevel printFrom = LogLevel::Warning;
};

Sinks& TheSinks() {
    // Built on first use, so logging also works during the start-up of other static objects.
    static Sinks sinks;
    return sinks;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::PrintFrom(LogLevel level) {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().printFrom = level;
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Formatted before locking: a formatter that itself logs would otherwise deadlock on the
    // mutex.
    const std::string line = fmt::vformat(format, args);
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock(sinks.mutex);
    if (level >= sinks.printFrom) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    // Listeners hear every level, whatever `printFrom` says.
    for (const auto* listener : sinks.listeners) (*listener)(level, line);
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
    const std::scoped_lock lock(TheSinks().mutex);
    // The list keeps the address of the member, not of the moved-from parameter of the same name;
    // this is why a listener cannot be copied.
    TheSinks().listeners.push_back(&this->handler);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(TheSinks().mutex);
    std::erase(TheSinks().listeners, &handler);
}
