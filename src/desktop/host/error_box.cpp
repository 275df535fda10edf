/*
 * Puts an error on screen through SDL, after checking the environment for a display to show it on.
 */
#include "desktop/host/error_box.h"

#include <string_view>

#include <SDL.h>

namespace Desktop {
namespace {

bool HasDisplay() {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"))
    return false;
  // Either X11 or Wayland is enough.
  return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

bool ShowErrorBox(const std::string& title, const std::string& message) {
  if (!HasDisplay()) return false;
  // SDL returns 0 for success, so a box that couldn't be shown also gives false.
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace Desktop
