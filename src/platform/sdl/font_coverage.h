#pragma once

/// Whether any of the installed typefaces can draw the character.
bool FontsHaveGlyph(char32_t code);
