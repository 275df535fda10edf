#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <optional>

#include "adskit/prelude.h"
#include "engine/timing/time.h"
#include "platform/sdk/ad_report.h"

namespace TellurinSDK::Ads::Runtime {

/// Keeps full-screen advertisements apart. Its in-game time doesn't run behind an advertisement, nor
/// for a moment after, so coming back from one advertisement never finds it time for the next.
class AdClock {
 public:
  using Format = Platform::AdFormat;

  /// A time so long ago that every gate is open.
  static constexpr double kLongAgo = -100;

  /// Once a frame.
  void Advance() {
    _timer += Time::Delta();
    if (!_isPause) _timerInGame = _timerInGame + Time::RealDelta();
  }

  /// Main thread.
  void SetPaused(bool isPaused);

  /// Seconds of game time, and of real time spent in the game.
  double Scaled() const { return _timer; }
  double InGame() const { return _timerInGame; }

  /// Something covers the game, or is about to. Any thread.
  void MarkFullScreen();
  /// An advertisement of `format` is sent to be shown. Until it is known not to have opened, the spacing
  /// counts from here too. Main thread.
  void MarkShow(Format format);
  /// The last advertisement of `format` sent to be shown didn't open. If the game was left meanwhile, the
  /// player comes back as from an advertisement; otherwise it holds nothing back. Any thread.
  void MarkFailedShow(Format format);

  bool HasSpacingPassed() const;

 private:
  static constexpr double kSpacing = 1.2;

  /// An advertisement on its way to the screen.
  struct Show {
    double sentAt;     ///< In-game time.
    int leavesBefore;  ///< How often the game had been left before.
  };

  double _timer = 0;
  std::atomic<double> _timerInGame = 0;
  bool _isPause = false;

  mutable std::mutex mutex;  ///< Guards what follows, for the networks' threads.
  /// When something last covered the game or was about to, in-game time.
  double _lastTimeShowFullScreenAd = kLongAgo;
  std::array<std::optional<Show>, 5> shows;  ///< By format.
  int leaves = 0;                            ///< Counts the times the game was left.
};

}  // namespace TellurinSDK::Ads::Runtime
