#pragma once

#include <optional>
#include <string_view>

#include "bake/drawing/canvas.h"
#include "bake/drawing/command.h"
#include "bake/drawing/palette.h"

// The shapes and effects of the drawing language, by name. docs/content.md lists them.

class Painter;

using ShapeCommand = void (*)(Command&, Painter&, const Palette&);
using EffectCommand = void (*)(Command&, Canvas&, const Palette&);

/// Null for an unknown name.
ShapeCommand FindShape(std::string_view name);
EffectCommand FindEffect(std::string_view name);

/// Reads X Y W H.
PixelRect ReadArea(Command& command);
/// Reads an option of the form X,Y.
Point ReadPointOption(Command& command, std::string_view key, std::string_view fallback);
Layering ReadLayering(Command& command);
/// Reads a name such as `bottom-left`, or X Y.
Origin ReadOrigin(Command& command);
