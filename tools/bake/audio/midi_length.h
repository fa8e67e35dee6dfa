#pragma once

#include <string_view>

/// The seconds from the start of a standard MIDI file to the bar line after its last note. Throws on a damaged file.
double MeasureMidiLoop(std::string_view bytes);
