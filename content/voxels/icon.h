#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/voxels/grid.h"

namespace Content {

struct IconView {
  float yaw = 32;    ///< Degrees from the model's front (-y) towards its right (+x).
  float pitch = 22;  ///< Degrees above the horizon.
  int size = 256;    ///< Pixels a side.
};

/// A square picture: straight RGBA, top row first.
struct Icon {
  int size = 0;
  std::vector<std::uint8_t> rgba;
};

/// The model lit, outlined and fitted to the frame, on a transparent ground.
Icon RenderIcon(const Grid& grid, const IconView& view);

std::string EncodePng(const Icon& icon);

}  // namespace Content
