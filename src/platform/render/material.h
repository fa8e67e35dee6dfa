#pragma once

#include <string_view>

#include "platform/core/math.h"

class Node;

/// A way of drawing. The renderer's one per-pixel operation is multiplying by a colour, so that is all a shader is.
struct Shader {
    /// "Tint/Plain", "Tint/Warm", "Tint/Cold" or "Tint/Invisible"; null for any other name.
    static const Shader* Find(std::string_view name);

    std::string_view name;
    Color tint;
};

/// Shared by all the drawables that name it, in every scene, so that they can be given another shader at once.
struct Material {
    /// Made on first use, and kept for as long as the engine runs.
    static Material& Named(std::string_view name);

    Color Tint() const { return shader ? shader->tint : Color{}; }

    /// The one it was made under.
    std::string_view name;
    const Shader* shader = nullptr;
};

// As settings, both are written as their names.
void ReadSetting(const Node& node, const Shader*& value);
void ReadSetting(const Node& node, Material*& value);
