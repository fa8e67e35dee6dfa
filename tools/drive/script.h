#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Driver;

/// A list of inputs and checks, one to a line; `#` starts a comment. `recall-drive --help` lists the commands.
class Script {
public:
    /// A line that makes no sense throws a UsageError that names it.
    Script(std::string_view text, std::string_view fileName);
    static Script FromFile(const std::string& path);

    /// Stops at the first expectation that fails, and returns what it was; empty when all held.
    std::string Run(Driver& driver) const;

private:
    /// Returns what went wrong, if anything.
    using Command = std::function<std::string(Driver&)>;
    class Words;

    struct Line {
        std::string where;
        Command command;
    };

    static Command Parse(Words& words);

    std::vector<Line> lines;
};
