/*
 * Holds one shared set of clocks that Advance moves once a frame, so all readers within a frame
 * see the same time. The wall clock stands apart and can be replaced.
 */
#include "engine/timing/time.h"

#include <algorithm>

#include "engine/base/shared.h"

namespace Engine::Time {
namespace {

struct Clocks {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  uint64_t frame = 0;
  WallClock wallClock;
};

}  // namespace

double Now() {
  return Shared<Clocks>().now;
}

float Delta() {
  return Shared<Clocks>().delta;
}

double RealNow() {
  return Shared<Clocks>().realNow;
}

float RealDelta() {
  return Shared<Clocks>().realDelta;
}

uint64_t Frame() {
  return Shared<Clocks>().frame;
}

float Scale() {
  return Shared<Clocks>().scale;
}

void SetScale(float scale) {
  // A negative scale becomes 0, which halts game time while real time runs on.
  Shared<Clocks>().scale = std::max(scale, 0.0f);
}

std::chrono::system_clock::time_point WallTime() {
  const WallClock& clock = Shared<Clocks>().wallClock;
  // An empty function, as at the start, means the system's own clock.
  return clock ? clock() : std::chrono::system_clock::now();
}

void SetWallClock(WallClock clock) {
  Shared<Clocks>().wallClock = std::move(clock);
}

// With 0.02 real seconds at scale 0.5, real time gains 0.02 and game time 0.01.
void Advance(float realSeconds) {
  Clocks& clocks = Shared<Clocks>();
  clocks.realDelta = realSeconds;
  clocks.delta = realSeconds * clocks.scale;
  clocks.realNow += clocks.realDelta;
  clocks.now += clocks.delta;
  ++clocks.frame;
}

}  // namespace Engine::Time
