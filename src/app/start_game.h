#pragma once

/// Starts the game in an engine that RegisterGame has prepared. The title appears within two frames.
void StartGame();
