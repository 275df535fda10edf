#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "voxel/model/chunk.h"

namespace VOX {

/// The chunks of one body, by key. A chunk keeps its address for as long as it is in the map.
class ChunkMap {
 public:
  /// Null if there is none.
  Chunk* Find(Int3 key) const;

  /// Throws if the key is taken.
  Chunk& Add(Int3 key, bool lazyMesh = false);
  Chunk& FindOrAdd(Int3 key);
  /// Takes in a chunk of another map on the same grid, with its voxels and components. Throws if its key is
  /// taken.
  Chunk& Insert(std::unique_ptr<Chunk> chunk);

  /// Does nothing if there is none.
  void Remove(Int3 key) { Extract(key); }
  /// Null if there is none.
  std::unique_ptr<Chunk> Extract(Int3 key);

  /// Lowest first: by y, then z, then x. Adding or removing invalidates the span.
  std::span<const std::unique_ptr<Chunk>> All() const { return chunks; }
  size_t Count() const { return chunks.size(); }
  bool IsEmpty() const { return chunks.empty(); }

  template <class Predicate>
  std::vector<Chunk*> Where(Predicate matches) const {
    std::vector<Chunk*> found;
    for (const auto& chunk : chunks) {
      if (matches(*chunk)) found.push_back(chunk.get());
    }
    return found;
  }

  /// The voxel at a cell of the body; an empty one outside every chunk.
  Voxel At(Int3 cell) const;
  /// The type of the voxel at a cell; none outside every chunk.
  std::optional<uint8_t> TryGetBlock(Int3 cell) const;
  int SolidCount() const;

 private:
  size_t PlaceOf(int64_t order) const;

  std::vector<int64_t> orders;  ///< Parallel to `chunks`, so that a search touches no chunk.
  std::vector<std::unique_ptr<Chunk>> chunks;
};

}  // namespace VOX
