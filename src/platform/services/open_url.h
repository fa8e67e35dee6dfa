#pragma once

#include <functional>
#include <string>

/// Hands addresses to the player's browser. The window installs `open`; without one they are only logged.
struct UrlOpener {
    std::function<void(const std::string&)> open;
};

/// Anything but an http or https address is only logged.
void OpenUrl(const std::string& address);
