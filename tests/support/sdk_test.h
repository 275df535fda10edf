#pragma once

#include <cmath>
#include <thread>

#include "desktop/phone.h"
#include "engine/base/files.h"
#include "tests/support/engine_test.h"

namespace Testing {

/// A phone without a window, for tests that steer its SDK stand-ins. It is off until SwitchOn. A test fails
/// if it leaves a logged error untaken.
class SdkTest : public testing::Test {
 protected:
  SdkTest() { Engine::Log::SetTerminalLevel(Engine::Log::Level::Silent); }

  ~SdkTest() override {
    phone.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }

  /// Starts afresh with `settings`, on the same data folder.
  void SwitchOn() { phone.emplace(settings); }

  Desktop::SdkStandIns& Sdks() { return phone->Sdks(); }
  Desktop::SdkScript& Script() { return Sdks().script; }
  Desktop::AdStage& Stage() { return Sdks().stage; }

  void Step() {
    phone->Step(kFrame);
    if (settings.sdkThread) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }

  void Run(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
  }

  /// Steps until `done` holds, and returns the seconds that took. Throws after two minutes of them.
  float Await(const std::function<bool()>& done) {
    int frames = 0;
    for (; !done(); ++frames) {
      if (frames > 120 * 60) throw std::runtime_error("What was awaited never happened");
      Step();
    }
    return float(frames) * kFrame;
  }

  void Tap(Engine::Vec2 point) {
    phone->Press(0, point);
    Step();
    phone->Release(0, point);
    Step();
  }

  void Tap(const Engine::Rect& area) { Tap(area.Centre()); }

  std::vector<std::string> TakeErrors() { return log.Take(Engine::Log::Level::Error); }

  Engine::Log::Capture log;
  TempFolder data;
  Desktop::Phone::Settings settings{.application = {.assetFolder = Engine::ProgramFolder() / "assets",
                                                    .dataFolder = data.Path(),
                                                    .lockstep = true}};
  std::optional<Desktop::Phone> phone;
};

}  // namespace Testing
