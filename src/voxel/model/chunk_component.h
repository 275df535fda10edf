#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "voxel/model/face.h"
#include "voxel/model/voxel_store.h"

namespace VOX {

/// The voxels of one chunk that hold together face to face.
class ChunkComponent {
 public:
  /// Which of its voxels lie on one face of the chunk. Left and right: word z, bit y. Bottom and top: word x,
  /// bit z. Back and front: word x, bit y. Opposite faces agree, so that touching is a bitwise and.
  using FaceColumn = std::array<uint16_t, ChunkConfig::ChunkSize>;

  /// `index` is its place among the components of the chunk with the key `cell`.
  ChunkComponent(Int3 cell, int index, std::span<const Run> voxels);

  Int3 Cell() const { return cell; }

  /// The same voxels as component number `index` of a chunk with the same key.
  ChunkComponent Renumbered(int index) const;

  /// Unique in a body whose chunks are at most 64 keys apart.
  int Id() const { return id; }
  bool Equals(int otherId) const { return id == otherId; }

  std::span<const Run> Runs() const { return runs; }
  int VoxelCount() const { return voxelCount; }
  /// As local cells, breadth first from the one with the lowest flat index. Runs is far cheaper.
  std::vector<Int3> Voxels() const;

  /// Whether it stood on the ground when the body was last tested.
  bool IsWelded() const { return isWelded; }
  void SetIsWelded(bool welded) { isWelded = welded; }

  /// None for a face that it doesn't reach.
  const std::optional<FaceColumn>& Column(Face face) const { return columns[face]; }
  const auto& LeftFaceColumn() const { return Column(Face::Left); }
  const auto& RightFaceColumn() const { return Column(Face::Right); }
  const auto& BotFaceColumn() const { return Column(Face::Down); }
  const auto& TopFaceColumn() const { return Column(Face::Up); }
  const auto& FrontFaceColumn() const { return Column(Face::Forward); }
  const auto& BackFaceColumn() const { return Column(Face::Back); }

  /// Each gives the face's column, which starts out clear.
  FaceColumn& CreateLeftFace() { return CreateFace(Face::Left); }
  FaceColumn& CreateRightFace() { return CreateFace(Face::Right); }
  FaceColumn& CreateBotFace() { return CreateFace(Face::Down); }
  FaceColumn& CreateTopFace() { return CreateFace(Face::Up); }
  FaceColumn& CreateFrontFace() { return CreateFace(Face::Forward); }
  FaceColumn& CreateBackFace() { return CreateFace(Face::Back); }

  /// Whether it touches `other`, a component of the chunk beyond `face`.
  bool CanConnect(Face face, const ChunkComponent& other) const {
    const auto& mine = columns[face];
    const auto& theirs = other.columns[Opposite(face)];
    if (!mine || !theirs) return false;

    uint16_t common = 0;
    for (size_t word = 0; word < mine->size(); ++word) common |= (*mine)[word] & (*theirs)[word];
    return common != 0;
  }
  bool CanConnectLeft(const ChunkComponent& other) const { return CanConnect(Face::Left, other); }
  bool CanConnectRight(const ChunkComponent& other) const { return CanConnect(Face::Right, other); }
  bool CanConnectBot(const ChunkComponent& other) const { return CanConnect(Face::Down, other); }
  bool CanConnectTop(const ChunkComponent& other) const { return CanConnect(Face::Up, other); }
  bool CanConnectFront(const ChunkComponent& other) const { return CanConnect(Face::Forward, other); }
  bool CanConnectBack(const ChunkComponent& other) const { return CanConnect(Face::Back, other); }

 private:
  FaceColumn& CreateFace(Face face);
  void MarkFaces(Run run);

  Int3 cell;
  int id;
  int voxelCount = 0;
  bool isWelded = false;
  PerFace<std::optional<FaceColumn>> columns;
  std::vector<Run> runs;
};

}  // namespace VOX
