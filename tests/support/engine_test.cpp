/*
 * Runs an application in fixed steps of 1/60 s for tests, and checks on the way out that no logged
 * error was left.
 */
#include "tests/support/engine_test.h"

#include <cmath>

#include "engine/base/files.h"

namespace Testing {

EngineTest::EngineTest() {
  Engine::Log::SetTerminalLevel(Engine::Log::Level::Silent);
  Reboot();
}

EngineTest::~EngineTest() {
  // Shut down first, so that errors logged on the way down are checked too.
  app.reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::Reboot() {
  app.emplace(Engine::Application::Settings{.assetFolder = Engine::ProgramFolder() / "assets",
                                            .dataFolder = data.Path(),
                                            .lockstep = true,
                                            .saveTiming = saveTiming});
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) app->Step(kFrame);
}

void EngineTest::Run(float seconds) {
  Step(int(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
  // Asks before each step, so nothing runs if it already holds.
  for (long frames = std::lround(seconds / kFrame); frames > 0 && !done(); --frames) Step();
  return done();
}

}  // namespace Testing
