#pragma once

#include <cstdint>
#include <memory>

#include "desktop/device/device_stand_in.h"
#include "desktop/sdk/sdk_stand_ins.h"
#include "engine/application.h"
#include "engine/graphics/draw_list.h"

namespace Desktop {

/// The device that the game believes it runs on: an application, with a local stand-in for every platform
/// interface. It needs no window, so the real host and the tests drive the same thing.
class Phone {
 public:
  struct Settings {
    Engine::Application::Settings application;
    bool offline = false;
    bool opensLinks = false;  ///< Otherwise they are only noted.
    /// The SDKs call back on a thread of their own, as on a phone. Otherwise Step calls for them, which makes
    /// a run repeatable.
    bool sdkThread = false;
    SdkScript sdkScript;
  };

  explicit Phone(Settings settings);
  ~Phone();

  Engine::Application& App() { return *application; }
  DeviceStandIn& Device() { return device; }
  SdkStandIns& Sdks() { return sdks; }

  /// Moves the stand-ins on, and runs a frame of the game unless something covers it.
  void Step(float seconds);

  /// Touches, in pixels from the bottom left. What the stand-ins show gets them before the game does.
  void Press(int64_t finger, Engine::Vec2 position);
  void Move(int64_t finger, Engine::Vec2 position);
  void Release(int64_t finger, Engine::Vec2 position);

  /// The player has left the application, or come back to it.
  void SetInBackground(bool inBackground);

  /// Adds what the stand-ins show on top of the game, in screen pixels.
  void DrawOverlay(Engine::DrawList& list) const;

 private:
  void UpdatePause();

  DeviceStandIn device;
  SdkStandIns sdks;
  bool isInBackground = false;
  std::unique_ptr<Engine::Application> application;
};

}  // namespace Desktop
