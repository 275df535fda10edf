#pragma once

#include <functional>
#include <limits>

#include "core/prelude.h"
#include "engine/base/math.h"

namespace VOX {

/// A box of cells, both corners included.
struct ConnectRect {
  Int3 Min{0};
  Int3 Max{0};

  /// Inside out, so that the first cell it encloses becomes the whole box.
  static constexpr ConnectRect Default() {
    return {Int3(std::numeric_limits<int>::max()), Int3(std::numeric_limits<int>::min())};
  }
  static constexpr ConnectRect None() { return {}; }

  void Enclose(Int3 cell) {
    Min = glm::min(Min, cell);
    Max = glm::max(Max, cell);
  }

  bool operator==(const ConnectRect&) const = default;
};

}  // namespace VOX

template <>
struct std::hash<VOX::ConnectRect> {
  size_t operator()(const VOX::ConnectRect& box) const {
    size_t mixed = 0;
    for (int axis = 0; axis < 3; ++axis) mixed = (mixed * 31 + box.Min[axis]) * 31 + box.Max[axis];
    return mixed;
  }
};
