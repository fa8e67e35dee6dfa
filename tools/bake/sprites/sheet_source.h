#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/drawing/drawing.h"

class Node;

/// A sprite or a clip as it was written.
struct Definition {
    std::string name;
    Script script;
    Variables frame;     ///< `$i` and the position among its run
    Variables defaults;  ///< of a template's parameters
    bool needsArguments = false;
};

/// A sheet as it was written, with whatever it extends folded in.
struct SheetSource {
    /// Adds a YAML map's sprites, clips and settings, replacing those of the same name. Other keys become
    /// variables in a variant, and are mistakes elsewhere.
    void Read(const Node& node);
    const Definition* FindSprite(std::string_view spriteName) const;

    std::string name;
    std::vector<Definition> sprites;
    std::vector<Definition> clips;
    std::vector<std::string> imports;
    Variables variables;
    std::optional<Origin> origin;
    std::string defaultClip;
    int firstId = 0;
    bool isVariant = false;
    bool isAbstract = false;
};

/// The numbers from `first` to `last`, in either direction, with the leading zeros of `first`.
std::vector<std::string> NumberRun(const std::string& first, const std::string& last);
