#pragma once

#include "foundation/launch_options.h"
#include "support/engine_test.h"

/// An engine that knows all of the game's components, tasks and content, with nothing started yet.
class GameTest : public EngineTest {
protected:
    void OnLaunch() override;

    /// Used by the next launch: set it in the fixture's constructor, or before Relaunch.
    LaunchOptions options;
};
