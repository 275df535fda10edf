#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace VOX {

/// The one model of a .vox file, on the game's axes: the file's z is up, so its y and z change places. That
/// also turns its right-handed space into our left-handed one, and nothing is mirrored.
struct VoxFile {
  struct Entry {
    uint8_t x;
    uint8_t y;
    uint8_t z;
    uint8_t color;  ///< An index into `palette`.

    Int3 Cell() const { return {x, y, z}; }
  };

  std::vector<Entry> voxels;  ///< At least one. A cell may be listed twice.
  std::array<Color32, 256> palette;

  /// `name` is only for errors. Throws DataError unless the bytes are one whole model with a palette.
  static VoxFile Parse(std::string_view bytes, const std::filesystem::path& name);
};

}  // namespace VOX
