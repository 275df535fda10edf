#pragma once

#include <string>

#include "content/voxels/grid.h"

namespace Content {

/// The bytes of a single-model .vox file, version 150, with its own palette.
/// Throws std::length_error beyond the format's 256 cells a side or 255 colours.
std::string EncodeVox(const Grid& grid);

}  // namespace Content
