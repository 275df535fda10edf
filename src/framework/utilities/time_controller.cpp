/*
 * Keeps a stack of earlier time scales in one shared History: an update pushes the scale it
 * replaces, an undo restores the top one, and a reset empties the stack.
 */
#include "framework/utilities/time_controller.h"

#include <vector>

#include "engine/base/shared.h"
#include "engine/timing/time.h"

namespace Pavok::TimeController {
namespace {

struct History {
  std::vector<float> timeScaleStack;
};

}  // namespace

void UpdateTimeScale(float timeScale) {
  // Read before SetScale, which would otherwise leave the new scale on the stack.
  Shared<History>().timeScaleStack.push_back(Time::Scale());
  Time::SetScale(timeScale);
}

void UndoTimeScale() {
  std::vector<float>& stack = Shared<History>().timeScaleStack;
  Time::SetScale(stack.empty() ? 1 : stack.back());
  if (!stack.empty()) stack.pop_back();
}

void ResetToDefault(float timeScaleDefault) {
  Time::SetScale(timeScaleDefault);
  Shared<History>().timeScaleStack.clear();
}

}  // namespace Pavok::TimeController
