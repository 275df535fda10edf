#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/voxels/grid.h"
#include "content/voxels/icon.h"

namespace Content {

struct Model {
  std::string path;  ///< Under the assets folder, without an extension.
  std::function<Grid()> make;
  std::optional<IconView> icon;
};

/// In the order of their levels.
std::vector<Model> Buildings();
std::vector<Model> Maps();
/// The guns, the rocket and the gift box.
std::vector<Model> Props();

/// Writes every voxel model and its icon under `assets`, the same bytes every time.
void WriteModels(const std::filesystem::path& assets);

}  // namespace Content
