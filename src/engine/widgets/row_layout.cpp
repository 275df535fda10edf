/*
 * Places the active children in two passes: the first adds up their widths, the second sets them
 * from left to right about the rectangle's centre.
 */
#include "engine/widgets/row_layout.h"

#include <algorithm>

#include "engine/widgets/widget_rect.h"

namespace Engine {
namespace {

Rect OwnRect(const SceneObject& object) {
  const auto* rect = object.Find<WidgetRect>();
  return rect != nullptr ? rect->LocalRect() : Rect();
}

}  // namespace

void RowLayout::Arrange() {
  float widths = 0;
  // Starts at -1 because n children have n - 1 gaps between them.
  float gaps = -1;
  for (const auto& child : Object().Children()) {
    if (!child->IsActive()) continue;
    widths += OwnRect(*child).size.x;
    ++gaps;
  }

  const Rect row = WidgetRect::Around(Object());
  // Three children of 100 in a row of 280 with spacing 10 get min(10, (280 - 300) / 2) = -10: they
  // overlap by 10 and fill the row exactly.
  const float gap = gaps > 0 && row.size.x > 0 ? std::min(spacing, (row.size.x - widths) / gaps) : spacing;
  float left = row.Centre().x - (widths + gap * gaps) / 2;
  for (const auto& child : Object().Children()) {
    if (!child->IsActive()) continue;
    const Rect cell = OwnRect(*child);
    // Taking off cell.min.x lines up the child's left edge rather than its origin.
    const Vec3 place(left - cell.min.x, row.Centre().y - cell.Centre().y, child->LocalPosition().z);
    if (place != child->LocalPosition()) child->SetLocalPosition(place);
    left += cell.size.x + gap;
  }
}

}  // namespace Engine
