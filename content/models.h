#pragma once

#include <filesystem>

namespace Content {

/// Writes every voxel model and its icon under `assets`, the same bytes every time.
void WriteModels(const std::filesystem::path& assets);

}  // namespace Content
