#include "voxel/model/chunk_component.h"

namespace VOX {
namespace {

uint32_t HashOf(Int3 key) {
  return uint32_t(key.x) * 0x4C7F6DD1 + uint32_t(key.y) * 0x4822A3E9 + uint32_t(key.z) * 0xAAC3C25D +
         0xD21D0945;
}

}  // namespace

ChunkComponent::ChunkComponent(Int3 cell, int index, std::span<const Run> voxels)
    : cell(cell), id(int(HashOf(cell) + uint32_t(index))), runs(voxels.begin(), voxels.end()) {
  for (const Run run : runs) {
    voxelCount += std::popcount(run.bits);
    MarkFaces(run);
  }
}

std::vector<Int3> ChunkComponent::Voxels() const {
  std::vector<Int3> cells;
  for (const Run run : runs) ForEachBit(run.bits, [&](int x) { cells.emplace_back(x, run.Y(), run.Z()); });
  return cells;
}

ChunkComponent::FaceColumn& ChunkComponent::CreateFace(Face face) {
  return columns[face] ? *columns[face] : columns[face].emplace();
}

void ChunkComponent::MarkFaces(Run run) {
  constexpr int kLast = ChunkConfig::ChunkSizeMinus;
  const auto markAlongX = [&](Face face, int bit) {
    FaceColumn& column = CreateFace(face);
    ForEachBit(run.bits, [&](int x) { column[x] |= 1 << bit; });
  };

  if ((run.bits & 1) != 0) CreateFace(Face::Left)[run.Z()] |= 1 << run.Y();
  if (run.bits >> kLast != 0) CreateFace(Face::Right)[run.Z()] |= 1 << run.Y();
  if (run.Y() == 0) markAlongX(Face::Down, run.Z());
  if (run.Y() == kLast) markAlongX(Face::Up, run.Z());
  if (run.Z() == 0) markAlongX(Face::Back, run.Y());
  if (run.Z() == kLast) markAlongX(Face::Forward, run.Y());
}

}  // namespace VOX
