#include "voxel/structure/piece.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "voxel/model/connect_rect.h"
#include "voxel/structure/cell_jobs.h"

namespace VOX {
namespace {

using ChunkConfig::ChunkSize;
using namespace ChunkUtil;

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

/// The members of one chunk, as places in its list of components, lowest first.
struct ChunkShare {
  Chunk* chunk;
  std::vector<size_t> places;

  bool IsWhole() const { return places.size() == chunk->ChunkComponents.size(); }
  int VoxelCount() const {
    int count = 0;
    for (const size_t place : places) count += chunk->ChunkComponents[place].VoxelCount();
    return count;
  }
};

/// Null if a member is missing.
std::optional<std::vector<ChunkShare>> SharesOf(const ComponentGroup& group) {
  std::vector<ComponentGroup::Member> members = group.members;
  std::ranges::sort(members, {}, [](const auto& member) {
    const Int3 key = member.chunk->Cell;
    return std::tuple(key.y, key.z, key.x);
  });
  std::vector<ChunkShare> shares;
  for (const auto [chunk, id] : members) {
    if (shares.empty() || shares.back().chunk != chunk) shares.push_back({chunk, {}});
    const auto& components = chunk->ChunkComponents;
    const auto found =
        std::ranges::find_if(components, [&](const auto& component) { return component.Equals(id); });
    if (found == components.end()) return std::nullopt;
    shares.back().places.push_back(size_t(found - components.begin()));
  }
  for (ChunkShare& share : shares) std::ranges::sort(share.places);
  return shares;
}

void Forget(const ChunkShare& share) {
  for (const size_t place : std::views::reverse(share.places))
    share.chunk->ChunkComponents.erase(share.chunk->ChunkComponents.begin() + std::ptrdiff_t(place));
}

/// Copies the share's voxels and components into the chunk of the piece that has the same key, and clears
/// them in their own.
void CopyShare(const ChunkShare& share, ChunkMap& pieceChunks) {
  Chunk& source = *share.chunk;
  Chunk& target = pieceChunks.Add(source.Cell);
  for (const size_t place : share.places) {
    const ChunkComponent& component = source.ChunkComponents[place];
    target.VoxelData.CopyRuns(source.VoxelData, component.Runs());
    target.ChunkComponents.push_back(component.Renumbered(int(target.ChunkComponents.size())));
    for (const Run run : component.Runs()) source.Edit(run);
  }
  Forget(share);
}

/// The grid of the body that it broke off: whole chunks move, with their objects, and needn't be meshed
/// again.
Piece OnSameGrid(std::span<const ChunkShare> shares, ChunkMap& chunks, int voxelCount) {
  Piece piece{.voxelCount = voxelCount, .hasComponents = true};
  // Whole chunks first: what a copy clears next door then marks no chunk that leaves.
  for (const ChunkShare& share : shares) {
    if (share.IsWhole()) piece.chunks.Insert(chunks.Extract(share.chunk->Cell));
  }
  for (const ChunkShare& share : shares) {
    if (!share.IsWhole()) CopyShare(share, piece.chunks);
  }
  return piece;
}

/// A grid of its own that starts at its lowest corner, which holds a small piece in as few chunks as can be.
Piece OnOwnGrid(std::span<const ChunkShare> shares, int voxelCount) {
  ConnectRect box = ConnectRect::Default();
  for (const ChunkShare& share : shares) {
    for (const size_t place : share.places) box.Enclose(LowestCell(share.chunk->ChunkComponents[place]));
  }

  Piece piece{.origin = box.Min, .voxelCount = voxelCount};
  for (const ChunkShare& share : shares) {
    RunCopier copier(*share.chunk, piece);
    for (const size_t place : share.places) {
      for (const Run run : share.chunk->ChunkComponents[place].Runs()) {
        copier.Copy(run);
        share.chunk->Edit(run);
      }
    }
    Forget(share);
  }
  return piece;
}

/// Whether chunks that go whole hold most of the voxels.
bool MovesMost(std::span<const ChunkShare> shares, int voxelCount) {
  int moved = 0;
  for (const ChunkShare& share : shares) moved += share.IsWhole() ? share.VoxelCount() : 0;
  return 2 * moved >= voxelCount;
}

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

std::optional<Piece> TakePiece(const ComponentGroup& group, ChunkMap& chunks) {
  if (group.voxelCount == 0) return Piece();
  const std::optional<std::vector<ChunkShare>> shares = SharesOf(group);
  if (!shares) return std::nullopt;
  return MovesMost(*shares, group.voxelCount) ? OnSameGrid(*shares, chunks, group.voxelCount)
                                              : OnOwnGrid(*shares, group.voxelCount);
}

}  // namespace VOX
