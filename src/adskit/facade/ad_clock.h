#pragma once

#include <atomic>

#include "adskit/prelude.h"
#include "engine/timing/time.h"

namespace TellurinSDK::Ads::Runtime {

/// Keeps full-screen advertisements apart. Its in-game time doesn't run behind an advertisement, nor
/// for a moment after, so coming back from one advertisement never finds it time for the next.
class AdClock {
 public:
  /// A time so long ago that every gate is open.
  static constexpr double kLongAgo = -100;

  /// Once a frame.
  void Advance() {
    _timer += Time::Delta();
    if (!_isPause) _timerInGame = _timerInGame + Time::RealDelta();
  }

  void SetPaused(bool isPaused) { _isPause = isPaused; }

  /// Seconds of game time, and of real time spent in the game.
  double Scaled() const { return _timer; }
  double InGame() const { return _timerInGame; }

  /// Something is about to cover the game. Any thread.
  void MarkFullScreen() { _lastTimeShowFullScreenAd = InGame(); }
  bool HasSpacingPassed() const { return InGame() - _lastTimeShowFullScreenAd >= kSpacing; }

 private:
  static constexpr double kSpacing = 1.2;

  double _timer = 0;
  std::atomic<double> _timerInGame = 0;
  std::atomic<double> _lastTimeShowFullScreenAd = kLongAgo;
  bool _isPause = false;
};

}  // namespace TellurinSDK::Ads::Runtime
