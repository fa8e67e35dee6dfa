#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/node.h"
#include "platform/core/math.h"
#include "platform/core/named_enum.h"

inline Node Word(std::string_view text) {
    return Node::Scalar(std::string(text));
}

template <NamedEnum E>
Node Word(E value) {
    return Word(NameOf(value));
}

/// What is lower on the stage is drawn in front.
float StageDepth(float y);
/// An object's definition, standing at that point.
Node StandingAt(Vec2 point, float extraDepth = 0);

/// An intro's prefab in the making: the objects that the modules will find, and the tasks that act on them.
class Production {
public:
    /// Adds a child to one of the modules' roots and returns the name that it was given.
    std::string Add(std::string_view root, std::string_view nameStem, Node definition);
    void AddNamed(std::string_view root, std::string_view name, Node definition);
    /// Tasks of the same moment start in the order they were added.
    void At(float seconds, std::string_view task, Node settings);

    /// The prefab's definition. Its tree leaves for the menu after that long.
    Node Finish(float seconds) const;

    static int Ticks(float seconds);
    static int Frames(float seconds);

private:
    Node BuildTree(int lastTick) const;

    std::map<std::string, Node, std::less<>> roots;
    std::map<int, std::vector<Node>> tasksByTick;
    int added = 0;
};
