#pragma once

#include <string_view>
#include <vector>

#include "bake/drawing/canvas.h"

/// The two alphabets for signs and logos: 3x5 and 5x7 capitals, digits and a few marks.
enum class PixelFont { Small, Big };

/// The inked pixels of a line of text whose top left is at 0 0. Throws on a character that the font lacks.
std::vector<Point> LetteringDots(std::string_view text, PixelFont font);
int LetteringWidth(std::string_view text, PixelFont font);
