#pragma once

#include <filesystem>
#include <set>

#include "desktop/host/wheel_pinch.h"
#include "desktop/host/window.h"

union SDL_Event;

namespace Desktop {

/// The main loop: hands the desktop's events to a phone, and runs its frames in a window.
class Host {
 public:
  Host(Window& window, Phone& phone) : window(window), phone(phone), pinch(phone) {}

  /// Returns, with the application quit, once the window is closed or SIGTERM or SIGINT arrives.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void SetMinimised(bool isMinimised);

  // Positions are fractions of the window. A press on the bars is no press.
  void Press(int64_t finger, Engine::Vec2 position);
  void Move(int64_t finger, Engine::Vec2 position);
  void Release(int64_t finger, Engine::Vec2 position);

  Window& window;
  Phone& phone;
  WheelPinch pinch;
  std::set<int64_t> fingersDown;
  bool minimised = false;
  bool closed = false;
};

/// The folder where this user's programs of that name keep their files, or empty if there can be none.
std::filesystem::path UserDataFolder(const char* programName);

}  // namespace Desktop
