#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

/// What an object has been deciding, each line stamped with its frame. It stays empty unless traces are enabled.
class DebugTrace final : public Component {
public:
    void Add(std::string_view text);
    int GetCount() const { return static_cast<int>(lines.size()); }
    const std::vector<std::string>& Lines() const { return lines; }
    void Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
};
