#include "desktop/host/wheel_pinch.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/screen.h"

namespace Desktop {

using namespace Engine;

namespace {

constexpr int64_t kLeftFinger = -2;
constexpr int64_t kRightFinger = -3;

constexpr float kSecondsPerNotch = 0.12f;
constexpr float kMaxPendingNotches = 4;  ///< A spun wheel must not go on zooming long after it has stopped.
constexpr float kMinPixelsPerFrame = 2;  ///< Less would be taken for a trembling hand.

// As fractions of the screen's width.
constexpr float kGapPerNotch = 0.08f;
constexpr float kStartGap = 0.5f;
constexpr float kMinGap = 0.04f;
constexpr float kMaxGap = 0.96f;

}  // namespace

void WheelPinch::Turn(float notches) {
  if (notches * pendingNotches < 0) pendingNotches = 0;
  pendingNotches = std::clamp(pendingNotches + notches, -kMaxPendingNotches, kMaxPendingNotches);
}

void WheelPinch::Step(float seconds) {
  const float width = Screen::Size().x;
  if (pendingNotches == 0) {
    Stop();
    return;
  }
  if (!gap) {
    gap = kStartGap * width;
    ReportFingers(&Phone::Press);
    return;
  }

  // However slow the frames are, a notch takes at least three.
  const float share = std::min(seconds / kSecondsPerNotch, 0.34f);
  const float notches = std::clamp(pendingNotches, -share, share);
  const float pixels = std::max(std::abs(notches) * kGapPerNotch * width, kMinPixelsPerFrame);
  const float nextGap = *gap + std::copysign(pixels, pendingNotches);
  if (nextGap < kMinGap * width || nextGap > kMaxGap * width) {
    // Out of room: lift, and take a new grip in the next frame.
    ReportFingers(&Phone::Release);
    gap.reset();
    return;
  }
  pendingNotches -= notches;
  gap = nextGap;
  ReportFingers(&Phone::Move);
}

void WheelPinch::Stop() {
  ReportFingers(&Phone::Release);
  gap.reset();
  pendingNotches = 0;
}

void WheelPinch::ReportFingers(Report report) {
  if (!gap) return;
  const Vec2 centre = Screen::Size() / 2.0f;
  const Vec2 reach(*gap / 2, 0);
  (phone.*report)(kLeftFinger, centre - reach);
  (phone.*report)(kRightFinger, centre + reach);
}

}  // namespace Desktop
