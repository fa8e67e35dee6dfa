/*
 * Keeps a text with its frame number, as in "open @120", while traces are enabled.
 */
#include "foundation/debug/debug_trace.h"

#include <fmt/core.h>

#include "platform/core/time.h"
#include "session/scene_starters.h"

void DebugTrace::Add(std::string_view text) {
    if (LevelSceneStarter::TracesEnabled()) lines.push_back(fmt::format("{} @{}", text, Time::FrameCount()));
}
