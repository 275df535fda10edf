#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "voxel/baking/baked_chunk.h"

// Everything here is plain data, and safe on the loading thread.
namespace VOX {

class ChunkMap;
struct VoxFile;

/// A voxel model cut into chunks: centred on x and z, with its lowest voxel on row 0.
struct BakedModel {
  std::vector<BakedChunkData> chunks;
  std::shared_ptr<const Material> material;  ///< Its main texture is the palette.
  Bounds bounds;                             ///< Units.
  int voxelCount = 0;
};

/// Reads and bakes a .vox file, anew at every call. Throws DataError if it can't.
std::shared_ptr<const BakedModel> LoadVox(const std::filesystem::path& file);

std::shared_ptr<const BakedModel> Bake(const VoxFile& file);

/// The model's voxels, without a body around them.
ChunkMap Unpack(const BakedModel& model);

/// Whether a mesh has the downward sides of row 0, which nobody sees of a model that stays on the ground.
enum class Underside { Keep, Omit };

/// One mesh of the whole model, for things that can't be shot. It goes with the model's material.
MeshData BuildModelMesh(const BakedModel& model, Underside underside = Underside::Keep);

}  // namespace VOX
