#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

/// The clocks, in seconds. Game time runs at the time scale; real time ignores it. Neither runs while the
/// application is paused, and both move only from one frame to the next.
namespace Engine::Time {

double Now();
float Delta();
double RealNow();
float RealDelta();

/// Frames begun so far.
uint64_t Frame();

/// A change takes effect with the next frame.
float Scale();
void SetScale(float scale);

using WallClock = std::function<std::chrono::system_clock::time_point()>;

/// The date and time of day.
std::chrono::system_clock::time_point WallTime();
void SetWallClock(WallClock clock);

/// The frame's step that moves the clocks on.
void Advance(float realSeconds);

}  // namespace Engine::Time
