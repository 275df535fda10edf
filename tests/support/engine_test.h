#pragma once

#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/base/log.h"
#include "tests/support/temp_folder.h"

namespace Testing {

inline constexpr float kFrame = 1.0f / 60;

/// Boots an empty application without a window. A test fails if it leaves a logged error untaken.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Shuts the application down and boots a new one on the same data folder.
  void Reboot();

  void Step(int frames = 1);
  void Run(float seconds);
  /// Steps until `done` holds, for at most so many seconds. Returns whether it came to hold.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 10);

  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors() { return log.Take(Engine::Log::Level::Error); }

  Engine::Log::Capture log;
  TempFolder data;
  Engine::SaveTiming saveTiming;
  std::optional<Engine::Application> app;
};

}  // namespace Testing
