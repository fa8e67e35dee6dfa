#pragma once

#include <initializer_list>
#include <limits>
#include <span>
#include <string_view>

#include "platform/assets/node.h"
#include "platform/core/math.h"

using KeyList = std::initializer_list<std::string_view>;

/// Lets an author leave out the list round a lone value. `depth` is how deep one value's own lists go: 1 for a point.
std::span<const Node> OneOrMany(const Node& node, int depth = 1);

constexpr int kAllTheWay = std::numeric_limits<int>::max();
/// `base` with the keys of `changes` replacing its own, and `~` removing one. Maps are merged down to `depth` levels.
Node Merged(const Node& base, const Node& changes, int depth = 1);

Node Without(const Node& map, KeyList keys);
Node Only(const Node& map, KeyList keys);
Node PointNode(Vec2 point);
