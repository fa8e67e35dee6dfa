#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/render/sprite_sheet.h"

class Engine;

/// There is no display to open a window on. The message is one line, fit to show to the player.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's window and its devices. It follows Display and feeds Input. Make it after the engine and before the
/// game starts, so that Display knows the desktop.
class Window {
public:
    /// Throws NoDisplayError. The desktop shows `icon`, when there is one, on the window and in its lists of windows.
    Window(Engine& engine, const std::string& title, const SpriteFrame& icon = {});
    ~Window();

    /// Steps the engine 60 times a second and draws it, until it asks to quit or the window is closed.
    void Run();

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation;
};
