#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/prelude.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"
#include "voxel/model/bytes.h"

namespace VOX {

class VoxelStore;

/// The solid voxels of one chunk, as a building starts out with them.
struct BakedChunkData {
  Int3 Cell{0};  ///< The chunk's key.
  std::vector<Structs::Byte3> VoxelCellByte3s;
  std::vector<Vec2> Uvs;  ///< Parallel to the cells.

  void WriteTo(VoxelStore& voxels) const;
};

/// Marks the child of a building's template that draws one baked chunk. All instances share the data.
class BakedChunk final : public Component {
 public:
  explicit BakedChunk(std::shared_ptr<const BakedChunkData> data) : data(std::move(data)) {}

  const BakedChunkData& Data() const { return *data; }

 private:
  std::shared_ptr<const BakedChunkData> data;
};

/// Baked chunks that belong together, with their material.
class BakedChunkGroup final : public Component {
 public:
  std::vector<Ref<BakedChunk>> BakedChunks;
  std::shared_ptr<const Engine::Material> Material;
};

/// Marks an object whose mesh is an asset.
class MeshAssetController final : public Component {};

}  // namespace VOX
