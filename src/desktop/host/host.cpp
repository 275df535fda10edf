/*
 * Drives the frames and turns SDL's events into touches, typed text and background state for the
 * phone. Each turn of Run waits for the frame's time, drains the events and, unless minimised,
 * updates the screen and the pinch before the frame runs. The left mouse button acts as one more
 * finger. `fingersDown` holds the presses that began inside the view, and moves and releases of
 * other fingers are dropped.
 */
#include "desktop/host/host.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace Desktop {

using namespace Engine;

namespace {

constexpr int64_t kMouseFinger = -1;
constexpr int kMinimisedFrameRate = 10;

/// Sleeps away what is left of each frame.
class Pacer {
 public:
  /// Returns the seconds since it last returned.
  float AwaitFrame(int framesPerSecond) {
    // The lower bound of 1 keeps a frame rate of 0 from dividing by zero.
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // Counting from the last due time makes up for a late wake: with a 100 ms period, due at 1000
    // and called at 1030, it sleeps until 1100. Called at 1130 it goes on at once, and the lost
    // time isn't caught up with a burst of frames.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
    const auto now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
};

}  // namespace

void Host::Run() {
  Pacer pacer;
  while (!closed) {
    const float seconds = pacer.AwaitFrame(minimised ? kMinimisedFrameRate : phone.App().TargetFrameRate());
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    // Events are handled before this, or the one that restores the window would never be seen.
    if (minimised) continue;

    const Letterbox view = window.View();
    Screen::Resize(view.size, view.Dpi());
    pinch.Step(seconds);
    window.RunFrame(phone, seconds);
  }
  Log::Info("Quitting");
  phone.App().Quit();
}

void Host::Handle(const SDL_Event& event) {
  // Aims at the pixel's centre: x = 0 in a window 200 wide gives 0.5 / 200 = 0.0025. SDL's finger
  // events already come as fractions.
  const auto mouseAt = [&](int x, int y) { return (Vec2(x, y) + 0.5f) / window.Size(); };
  switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event); break;
    case SDL_KEYDOWN: HandleKey(event); break;
    case SDL_TEXTINPUT: Input::Type(event.text.text); break;
    case SDL_FINGERDOWN: Press(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}); break;
    case SDL_FINGERMOTION: Move(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}); break;
    case SDL_FINGERUP: Release(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}); break;
    case SDL_MOUSEMOTION: Move(kMouseFinger, mouseAt(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        Press(kMouseFinger, mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        Release(kMouseFinger, mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      // With a finger already down, two more would be no pinch.
      if (fingersDown.empty()) pinch.Turn(event.wheel.preciseY);
      break;
    default: break;
  }
}

void Host::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
    default: break;
  }
}

void Host::HandleKey(const SDL_Event& event) {
  const SDL_Keycode key = event.key.keysym.sym;
  // Backspace and Enter don't arrive as SDL text input, so they are passed on as control
  // characters.
  if (key == SDLK_BACKSPACE) Input::Type("\b");
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Type("\n");
}

void Host::SetMinimised(bool isMinimised) {
  // Several window events can report the same change, such as minimised and then hidden; only the
  // first gets past here.
  if (std::exchange(minimised, isMinimised) == isMinimised) return;
  Log::Info("The window is {}", minimised ? "minimised" : "restored");
  phone.SetInBackground(minimised);
  pinch.Stop();
  // Later moves and releases of these fingers are ignored until they press again.
  fingersDown.clear();
}

void Host::Press(int64_t finger, Vec2 position) {
  const Vec2 point = window.ToView(position);
  // A press refused here isn't recorded, so dragging it from the bars into the view does nothing
  // either.
  if (!window.View().Contains(point)) return;
  pinch.Stop();
  fingersDown.insert(finger);
  phone.Press(finger, point);
}

void Host::Move(int64_t finger, Vec2 position) {
  // There is no check against the view's edge, so a drag that began inside is followed beyond it.
  if (fingersDown.contains(finger)) phone.Move(finger, window.ToView(position));
}

void Host::Release(int64_t finger, Vec2 position) {
  // Erasing tells whether the finger was down and forgets it in one step, so a second release does
  // nothing.
  if (fingersDown.erase(finger) != 0) phone.Release(finger, window.ToView(position));
}

std::filesystem::path UserDataFolder(const char* programName) {
  // SDL allocates the path, so SDL_free has to release it; the return below copies it first.
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath(nullptr, programName), SDL_free);
  if (folder) return folder.get();
  Log::Warning("There is no data folder, so nothing will be saved: {}", SDL_GetError());
  return {};
}

}  // namespace Desktop
