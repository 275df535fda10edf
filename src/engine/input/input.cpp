/*
 * Queues what the host reports and turns it into the frame's touches in BeginFrame, so the getters
 * give the same answer until the next one. Press, Move and Release check against the fingers that
 * the host holds down, a list that runs ahead of the touches the game sees.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/shared.h"

namespace Engine::Input {
namespace {

struct State {
  std::vector<Touch> touches;
  std::vector<Touch> reports;  ///< From the host, in order, each with the phase it asks for.
  std::vector<int64_t> reportedDown;
  Vec2 pointer{0};
  std::string typed;
  std::string reportedText;
};

bool IsReportedDown(int64_t finger) {
  return std::ranges::count(Shared<State>().reportedDown, finger) > 0;
}

/// Returns false if the report has to wait for the next frame, because this one shows a press or a release of
/// the same finger.
bool Apply(std::vector<Touch>& touches, const Touch& report) {
  const auto touch = std::ranges::find(touches, report.finger, &Touch::finger);
  if (touch == touches.end()) {
    // A finger's reports start with its press, so a finger not found here has just begun.
    touches.push_back(report);
    return true;
  }
  // A press and release between two frames show as Began in the first and Ended in the second.
  // Later reports of that finger wait too, since its phase stays as it is for the rest of the
  // frame, and so they keep their order.
  if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;
  // A move to the same position leaves the phase alone, while a release counts even without
  // movement.
  if (!report.IsDown() || report.position != touch->position) *touch = report;
  return true;
}

const Touch* Pointer() {
  const std::vector<Touch>& touches = Shared<State>().touches;
  return touches.empty() ? nullptr : &touches.front();
}

}  // namespace

std::span<const Touch> Touches() {
  return Shared<State>().touches;
}

Vec2 PointerPosition() {
  return Shared<State>().pointer;
}

bool PointerPressed() {
  return Pointer() != nullptr && Pointer()->phase == TouchPhase::Began;
}

bool PointerHeld() {
  return Pointer() != nullptr && Pointer()->IsDown();
}

bool PointerReleased() {
  return Pointer() != nullptr && !Pointer()->IsDown();
}

const std::string& TypedText() {
  return Shared<State>().typed;
}

void Press(int64_t finger, Vec2 position) {
  // A second press of a finger that is already down is ignored, as are moves and releases of one
  // that isn't.
  if (IsReportedDown(finger)) return;
  Shared<State>().reportedDown.push_back(finger);
  Shared<State>().reports.push_back({finger, position, TouchPhase::Began});
}

void Move(int64_t finger, Vec2 position) {
  if (IsReportedDown(finger)) Shared<State>().reports.push_back({finger, position, TouchPhase::Moved});
}

void Release(int64_t finger, Vec2 position) {
  State& state = Shared<State>();
  if (std::erase(state.reportedDown, finger) > 0)
    state.reports.push_back({finger, position, TouchPhase::Ended});
}

void CancelAll() {
  State& state = Shared<State>();
  // Presses still in the queue are dropped, so the game never sees them. Only touches that it has
  // seen as down get a Cancelled.
  state.reports.clear();
  state.reportedDown.clear();
  for (const Touch& touch : state.touches) {
    if (touch.IsDown()) state.reports.push_back({touch.finger, touch.position, TouchPhase::Cancelled});
  }
}

void Type(std::string_view text) {
  Shared<State>().reportedText += text;
}

void BeginFrame() {
  State& state = Shared<State>();
  // Both steps come before the reports: removing lifted touches lets the same finger press again,
  // and clearing Began lets its waiting move or release through.
  std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
  for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;

  // The queue is emptied first, so that reports which must wait can go back into it during the
  // loop, in their order.
  for (const Touch& report : std::exchange(state.reports, {})) {
    if (!Apply(state.touches, report)) state.reports.push_back(report);
  }
  if (!state.touches.empty()) state.pointer = state.touches.front().position;
  state.typed = std::exchange(state.reportedText, {});
}

}  // namespace Engine::Input
