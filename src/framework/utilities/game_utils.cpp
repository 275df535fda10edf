/*
 * Converts positions and widget corners, orders siblings, formats minutes and seconds, and makes
 * random draws.
 */
#include "framework/utilities/game_utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/base/log.h"

namespace Brokkel::GameUtils {
namespace {

// They add up to 1, so that nearly every draw falls within the running sum of GetRandomNumber.
constexpr std::array probabilities{0.25f, 0.22f, 0.18f, 0.15f, 0.10f, 0.05f, 0.03f, 0.02f};

}  // namespace

Vec2 GetMrecScreenPos(const SceneObject& transform, Ref<Camera> camera) {
  return (camera ? camera : Pavok::GameUtilities::GetCamera())->WorldToScreen(transform.Position());
}

Rect GetWorldRect(const WidgetRect& widget) {
  const auto [bottomLeft, topLeft, topRight, bottomRight] = widget.WorldCorners();
  // The diagonal serves as the size, which fits a widget whose sides run along the axes.
  return {Vec2(bottomLeft), Vec2(topRight - bottomLeft)};
}

void SortChildByPositionY(const SceneObject& parent) {
  std::vector<SceneObject*> children;
  for (const auto& child : parent.Children()) children.push_back(child.get());
  // Compares height first and x second, both descending. The list is a copy, so moving siblings
  // can't disturb the loop below.
  std::ranges::stable_sort(children, std::greater(), [](const SceneObject* child) {
    return std::pair(child->Position().y, child->Position().x);
  });
  for (size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(i);
}

std::string TimeToText(int time) {
  return fmt::format("{:02} : {:02}", time / 60, time % 60);
}

int GetRandomNumber() {
  const float draw = Random::Value();
  float sum = 0;
  for (size_t i = 0; i < probabilities.size(); ++i) {
    // A draw of 0.5 passes 0.25 and 0.47 and stops at 0.65, giving 2.
    sum += probabilities[i];
    if (draw <= sum) return int(i);
  }
  Log::Error("Error in probability calculation");
  return -1;
}

Vec2 RandomizeOnCircle() {
  const float x = Random::Range(-1.0f, 1.0f);
  // Solves x² + y² = 1 for y; the sign is drawn separately.
  const float y = std::sqrt(1 - x * x);
  return {x, Random::Value() > 0.5f ? y : -y};
}

}  // namespace Brokkel::GameUtils
