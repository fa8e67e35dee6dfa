#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/launch_options.h"

/// The program was started wrongly; it says so in one line and exits with kExitCode.
class UsageError : public std::runtime_error {
public:
    static constexpr int kExitCode = 2;
    using std::runtime_error::runtime_error;
};

/// Walks a program's options, written `--name value` or `--name=value`. Whatever is wrong throws a UsageError.
class CommandLine {
public:
    CommandLine(int argc, const char* const* argv) : arguments(argv + 1, argv + argc) {}

    /// Moves on to the next option; false after the last.
    bool Next();
    bool Is(std::string_view name) const { return option == name; }

    // The current option's value.
    std::string Text();
    int Int(int least, int most);
    float Float(float least, float most);

    /// Takes the current option if it is one that the game and recall-drive share.
    bool ReadLaunchOption(LaunchOptions& options, std::string& dataDir);
    [[noreturn]] void RejectOption() const;

private:
    template <class Number>
    Number Parse(Number least, Number most);

    std::span<const char* const> arguments;
    std::string_view option;
    /// What followed an equals sign, until it is read.
    const char* attachedValue = nullptr;
};
