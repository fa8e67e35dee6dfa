#pragma once

#include <string_view>

/// Two labels of the developer's overlay: the newest lines, and how often each key has come up again.
class DebugTextPanel {
public:
    static constexpr std::string_view kLinesLabel = "DebugLines";
    static constexpr std::string_view kValuesLabel = "DebugValues";

    static void AddLine(std::string_view line);
    /// A key's first report counts as 0.
    static void CountKey(std::string_view key);
    static void Clear();
    /// Also lets go of the labels, so that those of the next scene are found.
    static void Reset();
};
