#pragma once

#include <vector>

#include "platform/assets/node.h"
#include "platform/core/math.h"

/// A level as an intro's set: its backdrop, props and idle machines, with nothing running. The shot names the `level`,
/// and may name a workplace as its `extras`, who then stand at the level's spots. Machines and extras that
/// would be in the cast's way are left out.
Node BuildLevelSet(const Node& shot, const std::vector<Vec2>& castPlaces);
