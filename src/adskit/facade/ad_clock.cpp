/*
 * Keeps the times that full-screen advertisements are spaced by: a show counts from when it is
 * sent, and one that fails is struck out, unless a pause since then shows that the game was left.
 */
#include "adskit/facade/ad_clock.h"

#include <algorithm>
#include <utility>

namespace TellurinSDK::Ads::Runtime {

void AdClock::SetPaused(bool isPaused) {
  if (isPaused) {
    const std::lock_guard lock(mutex);
    ++leaves;
  }
  _isPause = isPaused;
}

void AdClock::MarkFullScreen() {
  const std::lock_guard lock(mutex);
  _lastTimeShowFullScreenAd = InGame();
}

void AdClock::MarkShow(Format format) {
  const std::lock_guard lock(mutex);
  shows.at(size_t(format)) = Show{InGame(), leaves};
}

void AdClock::MarkFailedShow(Format format) {
  const std::lock_guard lock(mutex);
  const std::optional<Show> show = std::exchange(shows.at(size_t(format)), std::nullopt);
  // Whatever covered the game meanwhile, to the player it was this advertisement.
  if (show && leaves != show->leavesBefore) _lastTimeShowFullScreenAd = InGame();
}

bool AdClock::HasSpacingPassed() const {
  const std::lock_guard lock(mutex);
  double latest = _lastTimeShowFullScreenAd;
  for (const std::optional<Show>& show : shows) {
    // With the last mark at 4 and a show sent at 10, 11 is too soon and 12 is not.
    if (show) latest = std::max(latest, show->sentAt);
  }
  return InGame() - latest >= kSpacing;
}

}  // namespace TellurinSDK::Ads::Runtime
