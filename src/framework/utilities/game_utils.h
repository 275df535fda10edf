#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "engine/widgets/widget_rect.h"
#include "framework/utilities/game_utilities.h"

/// Helpers for layout and chance. Those for textures are in texture_utils.h.
namespace Brokkel::GameUtils {

/// Where an object is on the screen, seen through `camera` or else through the main one.
Vec2 GetMrecScreenPos(const SceneObject& transform, Ref<Camera> camera = nullptr);

Rect GetWorldRect(const WidgetRect& widget);

/// Orders the children from top to bottom, and those of one height from right to left.
void SortChildByPositionY(const SceneObject& parent);

/// 125 seconds are "02 : 05".
std::string TimeToText(int time);

/// From 0 to 7, each less likely than the one before. In the rare case that rounding leaves the draw beyond
/// them all, it logs an error and gives -1.
int GetRandomNumber();

/// A point on the unit circle, uniform in x rather than in angle.
Vec2 RandomizeOnCircle();

/// A shuffled copy.
template <class T>
std::vector<T> RandomizeListOrder(std::vector<T> list) {
  for (int left = int(list.size()); left > 1; --left) std::swap(list[Random::Range(0, left)], list[left - 1]);
  return list;
}

}  // namespace Brokkel::GameUtils
