#pragma once

#include <string>

namespace Desktop {

/// Shows `message` in a small window of its own, for a player who started the game from a desktop and has no
/// terminal to read it on, and returns once it is closed. With no display, or with a driver that shows
/// nothing (SDL_VIDEODRIVER=offscreen or dummy), it shows nothing and returns false at once.
bool ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace Desktop
