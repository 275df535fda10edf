/*
 * Keeps a body's chunks in two parallel vectors, sorted by a number packed from the key, so that a
 * lookup is a binary search over plain integers. Insert and Extract must shift both vectors at the
 * same place, and they link or unlink the neighbours in both directions. Only the owning pointers
 * move, so links between chunks stay good.
 */
#include "voxel/model/chunk_map.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace VOX {
namespace {

/// Distinct for keys less than a million apart.
int64_t OrderOf(Int3 key) {
  // Negative parts wrap and come out signed again: (-1, 0, 1) gives 1048575, just below the
  // 1048576 of (0, 0, 1).
  constexpr uint64_t kSpan = 1 << 20;
  return int64_t((uint64_t(key.y) * kSpan + uint64_t(key.z)) * kSpan + uint64_t(key.x));
}

}  // namespace

Chunk* ChunkMap::Find(Int3 key) const {
  const int64_t order = OrderOf(key);
  // The first order not below the one sought, which may be the end or another key's.
  const size_t place = PlaceOf(order);
  return place < orders.size() && orders[place] == order ? chunks[place].get() : nullptr;
}

Chunk& ChunkMap::Add(Int3 key, bool lazyMesh) {
  return Insert(std::make_unique<Chunk>(key, lazyMesh));
}

Chunk& ChunkMap::Insert(std::unique_ptr<Chunk> added) {
  const Int3 key = added->Cell;
  // Tested before any change, so this throw leaves the map as it was.
  if (Find(key) != nullptr) {
    throw std::invalid_argument(fmt::format("There are two chunks at ({}, {}, {})", key.x, key.y, key.z));
  }
  const size_t place = PlaceOf(OrderOf(key));
  orders.insert(orders.begin() + place, OrderOf(key));
  Chunk& chunk = **chunks.insert(chunks.begin() + place, std::move(added));

  for (const Face face : kFaces) {
    Chunk* other = chunk.neighbours[face] = Find(key + kFaceDirections[face]);
    if (other != nullptr) other->neighbours[Opposite(face)] = &chunk;
  }
  return chunk;
}

Chunk& ChunkMap::FindOrAdd(Int3 key) {
  Chunk* chunk = Find(key);
  return chunk != nullptr ? *chunk : Add(key);
}

std::unique_ptr<Chunk> ChunkMap::Extract(Int3 key) {
  Chunk* chunk = Find(key);
  if (chunk == nullptr) return nullptr;
  for (const Face face : kFaces) {
    // Cuts both directions, so no neighbour keeps a pointer to a chunk that has left.
    if (Chunk* other = std::exchange(chunk->neighbours[face], nullptr))
      other->neighbours[Opposite(face)] = nullptr;
  }
  const size_t place = PlaceOf(OrderOf(key));
  std::unique_ptr<Chunk> taken = std::move(chunks[place]);
  orders.erase(orders.begin() + place);
  chunks.erase(chunks.begin() + place);
  return taken;
}

Voxel ChunkMap::At(Int3 cell) const {
  // Cell x -1 falls in key -1 at local 15, as the shift rounds down.
  const Chunk* chunk = Find(ChunkUtil::GetChunkCell(cell));
  return chunk != nullptr ? chunk->VoxelData[ChunkUtil::ToFlatIndex(ChunkUtil::GetLocalCell(cell))] : Voxel();
}

std::optional<uint8_t> ChunkMap::TryGetBlock(Int3 cell) const {
  // At gives an empty voxel for a missing chunk too, so that case is told apart first.
  if (Find(ChunkUtil::GetChunkCell(cell)) == nullptr) return std::nullopt;
  return At(cell).Type;
}

int ChunkMap::SolidCount() const {
  int count = 0;
  for (const auto& chunk : chunks) count += chunk->VoxelData.SolidCount();
  return count;
}

size_t ChunkMap::PlaceOf(int64_t order) const {
  return std::ranges::lower_bound(orders, order) - orders.begin();
}

}  // namespace VOX
