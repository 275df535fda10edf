/*
 * Samples the frame rate in an endless routine and paints the stored value in a box. Painting only
 * reads what the routine last stored, so the number is the rate of one sampled frame, not an
 * average.
 */
#include "framework/tools/fps_counter.h"

#include "engine/base/numbers.h"
#include "engine/graphics/screen.h"
#include "engine/timing/time.h"

namespace Brokkel {
namespace {

constexpr int kDepth = 2;
constexpr float kSampleSeconds = 0.1f;

constexpr float kMargin = 5;
constexpr Vec2 kSize{200, 50};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr TextStyle kStyle{.size = 36, .color = kBlack, .align = TextAlign::Left};

}  // namespace

std::string FpsCounter::Text() const {
  return "FPS: " + NumberText(RoundTo(count));
}

void FpsCounter::Paint(const Painter& painter) const {
  // The corner is the box's lower left one: 5 + 50 = 55 below the top edge.
  const Rect corner{{kMargin, Screen::Size().y - kMargin - kSize.y}, kSize};
  painter.Rectangle(corner, kGrey);
  painter.Text(corner, Text(), kStyle);
}

void FpsCounter::OnFirstFrame() {
  SetDepth(kDepth);
  Start(Measure_IE());
}

Routine FpsCounter::Measure_IE() {
  while (true) {
    // A frame of zero length would divide by zero, so the last value stays.
    if (Time::RealDelta() > 0) count = 1 / Time::RealDelta();
    co_await Seconds(kSampleSeconds);
  }
}

}  // namespace Brokkel
