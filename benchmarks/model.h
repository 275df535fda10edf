#pragma once

#include <filesystem>
#include <memory>

#include "voxel/baking/baked_model.h"

namespace Bench {

/// The building to measure on. The program's `--model FILE.vox` sets it.
std::filesystem::path& ModelFile();

std::shared_ptr<const VOX::BakedModel> LoadModel();

}  // namespace Bench
