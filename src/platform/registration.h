#pragma once

/// Makes the engine's own components and kinds of content known to the running engine.
void RegisterPlatform();
