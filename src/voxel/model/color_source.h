#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "core/prelude.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace VOX {

/// A view of the texture that gives voxels their colours. Jobs may read it side by side.
struct ColorSource {
  std::span<const Color32> texels;
  Int2 size{0};

  /// Before the first texel it is opaque black, and past the last one the last.
  Color32 GetColor(Vec2 uv) const {
    const Vec2 texel = glm::floor(uv * Vec2(size));
    const double index = double(texel.x) + double(size.x) * texel.y;
    if (index < 0 || std::isnan(index) || texels.empty()) return kBlack.ToBytes();
    return texels[size_t(std::min(index, double(texels.size() - 1)))];
  }
};

}  // namespace VOX
