#include "voxel/structure/piece.h"

#include <algorithm>

#include "voxel/model/connect_rect.h"
#include "voxel/structure/cell_jobs.h"

namespace VOX {
namespace {

using ChunkConfig::ChunkSize;
using namespace ChunkUtil;

auto FindComponent(ComponentGroup::Member member) {
  return std::ranges::find_if(member.chunk->ChunkComponents,
                              [&](const ChunkComponent& component) { return component.Equals(member.id); });
}

Int3 LowestCell(const ChunkComponent& component) {
  Int3 lowest(ChunkSize);
  for (const Run run : component.Runs()) {
    lowest = glm::min(lowest, Int3(std::countr_zero(run.bits), run.Y(), run.Z()));
  }
  return GetFirstCell(component.Cell()) + lowest;
}

/// Copies runs of one chunk into a piece, whose grid is shifted: they land in up to eight of its chunks.
class RunCopier {
 public:
  RunCopier(const Chunk& source, Piece& piece)
      : source(source.VoxelData),
        chunks(piece.chunks),
        firstKey(GetChunkCell(GetFirstCell(source.Cell) - piece.origin)),
        shift(GetLocalCell(-piece.origin)),
        slots(targets.size() * this->source.Uvs().size(), kUnknown) {}

  void Copy(Run run) {
    const unsigned shifted = unsigned(run.bits) << shift.x;
    if (RowBits(shifted) != 0) CopyPart(run, 0, RowBits(shifted));
    if (shifted >> ChunkSize != 0) CopyPart(run, ChunkSize, RowBits(shifted >> ChunkSize));
  }

 private:
  static constexpr int kUnknown = -1;

  /// `bits` are the run's voxels in the chunk that starts `firstX` cells after the first target.
  void CopyPart(Run run, int firstX, RowBits bits) {
    const Int3 start(firstX, run.Y() + shift.y, run.Z() + shift.z);
    const Int3 step = GetChunkCell(start);
    const int which = step.x + 2 * step.y + 4 * step.z;
    if (targets[which] == nullptr) targets[which] = &chunks.FindOrAdd(firstKey + step).VoxelData;

    VoxelStore& target = *targets[which];
    int* const targetSlots = &slots[which * source.Uvs().size()];
    const int from = run.FlatIndex(firstX - shift.x);
    const int to = ToFlatIndex(GetLocalCell(start));
    ForEachBit(bits, [&](int x) {
      int& slot = targetSlots[source.SlotAt(from + x)];
      if (slot == kUnknown) slot = target.SlotFor(source.UvAt(from + x));
      target.SetSolid(to + x, VoxelStore::Slot(slot));
    });
  }

  const VoxelStore& source;
  ChunkMap& chunks;
  Int3 firstKey;
  Int3 shift;
  std::array<VoxelStore*, 8> targets{};
  std::vector<int> slots;  ///< For each target, its slot for each of the source's.
};

}  // namespace

Piece PieceFromCells(std::span<const Int3> cells, std::span<const Vec2> uvs) {
  if (cells.empty()) return {};

  ConnectRect box = ConnectRect::Default();
  for (const Int3 cell : cells) box.Enclose(cell);

  Piece piece{.origin = box.Min, .voxelCount = int(cells.size())};
  const CellPlaces places = MathBeforeAddCellJob{cells, -piece.origin}.Execute();
  for (const Int3 key : places.ChunkKeys) piece.chunks.Add(key);
  AddCellJob{piece.chunks, places, uvs}.Execute();
  return piece;
}

std::optional<Piece> TakePiece(const ComponentGroup& group) {
  if (group.voxelCount == 0) return Piece();

  ConnectRect box = ConnectRect::Default();
  for (const auto member : group.members) {
    const auto component = FindComponent(member);
    if (component == member.chunk->ChunkComponents.end()) return std::nullopt;
    box.Enclose(LowestCell(*component));
  }

  Piece piece{.origin = box.Min, .voxelCount = group.voxelCount};
  for (const auto member : group.members) {
    const auto component = FindComponent(member);
    RunCopier copier(*member.chunk, piece);
    for (const Run run : component->Runs()) {
      copier.Copy(run);
      member.chunk->Edit(run);
    }
    member.chunk->ChunkComponents.erase(component);
  }
  return piece;
}

}  // namespace VOX
