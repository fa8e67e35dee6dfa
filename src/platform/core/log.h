#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

/// The process-wide log, safe to use from any thread. Warnings and errors go to standard error.
///
/// An error is a defect in code or content, and fails a test or a recall-drive run. What can go wrong in the outside
/// world (a damaged file, a full disk, an absent service) is a warning.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Sets the lowest level that is printed.
    static void PrintFrom(LogLevel level);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Hears every log line for as long as it exists. It is called under the log's lock and must not log.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler handler;
};

/// Runs one message; a failure is logged under `describe()` and the frame goes on.
template <class Message, class Describe>
void RunGuarded(const Message& message, const Describe& describe) {
    try {
        message();
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", describe(), failure.what());
    }
}
