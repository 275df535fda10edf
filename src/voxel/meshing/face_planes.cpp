#include "voxel/meshing/face_planes.h"

#include <bit>
#include <cstring>

namespace VOX {
namespace {

constexpr int kSize = ChunkConfig::ChunkSize;
constexpr int kLast = ChunkConfig::ChunkSizeMinus;

/// Bit kX of every row, as word z, bit y. The rows of one y are a line of words, taken four to a number.
template <int kX>
Sheet ColumnOfRows(const ChunkRows& rows) {
  constexpr uint64_t kLowBits = 0x0001'0001'0001'0001;
  using Quarters = std::array<uint64_t, kSize / 4>;
  Quarters layer{};
  for (int y = 0; y < kSize; ++y) {
    Quarters line;
    std::memcpy(line.data(), &rows[RowOf(y, 0)], sizeof(line));
    for (size_t quarter = 0; quarter < line.size(); ++quarter)
      layer[quarter] |= (line[quarter] >> kX & kLowBits) << y;
  }
  return std::bit_cast<Sheet>(layer);
}

/// The voxels of a neighbour's layer that touches the chunk, on the axes of the planes that meet it:
/// word u, bit v. Blank where there is no neighbour.
Sheet TouchingLayer(const Chunk& chunk, Face face) {
  const Chunk* neighbour = chunk.Neighbour(face);
  if (neighbour == nullptr) return {};
  const ChunkRows& rows = neighbour->VoxelData.Rows();
  Sheet layer{};
  switch (face) {
    case Face::Down:
    case Face::Up:
      std::memcpy(layer.data(), &rows[RowOf(face == Face::Down ? kLast : 0, 0)], sizeof(layer));
      Transpose(layer);
      return layer;
    case Face::Back:
    case Face::Forward:
      for (int y = 0; y < kSize; ++y) layer[y] = rows[RowOf(y, face == Face::Back ? kLast : 0)];
      Transpose(layer);
      return layer;
    case Face::Left: return ColumnOfRows<kLast>(rows);
    case Face::Right: return ColumnOfRows<0>(rows);
  }
  return layer;
}

Sheet Visible(const Sheet& own, const Sheet& before) {
  Sheet visible;
  for (int u = 0; u < kSize; ++u) visible[u] = own[u] & ~before[u];
  return visible;
}

bool IsBlank(const Sheet& sheet) {
  std::array<uint64_t, sizeof(Sheet) / sizeof(uint64_t)> wide;
  std::memcpy(wide.data(), sheet.data(), sizeof(wide));
  return (wide[0] | wide[1] | wide[2] | wide[3]) == 0;
}

}  // namespace

FacePlanes::FacePlanes(const Chunk& chunk) {
  const TurnedVoxels& turned = chunk.VoxelData.Turned();
  for (const Face face : kFaces) {
    const Sheets& sheets = SheetsFacing(turned, face);
    auto& out = planes[face];
    // Each layer hides the sides of the next one in, and the neighbour's layer those of the outermost one.
    const Sheet& outermost = sheets[IsPositive(face) ? kLast : 0];
    const Sheet touching = IsBlank(outermost) ? Sheet{} : TouchingLayer(chunk, face);
    if (IsPositive(face)) {
      for (int depth = 0; depth < kLast; ++depth) out[depth] = Visible(sheets[depth], sheets[depth + 1]);
      out[kLast] = Visible(sheets[kLast], touching);
    } else {
      out[0] = Visible(sheets[0], touching);
      for (int depth = 1; depth < kSize; ++depth) out[depth] = Visible(sheets[depth], sheets[depth - 1]);
    }
    for (int depth = 0; depth < kSize; ++depth) depths[face] |= unsigned(!IsBlank(out[depth])) << depth;
  }
}

}  // namespace VOX
