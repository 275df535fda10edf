#pragma once

#include <array>

#include "engine/graphics/mesh.h"
#include "voxel/model/face.h"

namespace VOX {

/// The world axes (0 is x) that span a face's plane, and the one it looks along.
struct FaceAxes {
  int u;
  int v;
  int depth;
};

inline constexpr PerFace<FaceAxes> kFaceAxes{
    {{{0, 2, 1}, {0, 2, 1}, {0, 1, 2}, {0, 1, 2}, {2, 1, 0}, {2, 1, 0}}}};

/// Collects quads into a mesh.
class VoxelChunkMeshBuilder {
 public:
  /// Corners are multiplied by `scale` last. Working in whole voxels and scaling here gives neighbouring
  /// quads the very same corners, so that no crack shows between them.
  explicit VoxelChunkMeshBuilder(size_t initialFaceCapacity, float scale = 1);

  /// `size` runs along the face's u and v axes. The whole quad has the one uv.
  void AddFace(Face face, Vec3 centre, Vec2 size, Vec2 uv);
  void AddFaceDown(Vec3 centre, Vec2 size, Vec2 uv) { AddFace(Face::Down, centre, size, uv); }
  void AddFaceUp(Vec3 centre, Vec2 size, Vec2 uv) { AddFace(Face::Up, centre, size, uv); }
  void AddFaceBack(Vec3 centre, Vec2 size, Vec2 uv) { AddFace(Face::Back, centre, size, uv); }
  void AddFaceForward(Vec3 centre, Vec2 size, Vec2 uv) { AddFace(Face::Forward, centre, size, uv); }
  void AddFaceLeft(Vec3 centre, Vec2 size, Vec2 uv) { AddFace(Face::Left, centre, size, uv); }
  void AddFaceRight(Vec3 centre, Vec2 size, Vec2 uv) { AddFace(Face::Right, centre, size, uv); }

  /// Four corners, clockwise as seen from outside.
  void AppendFace(const std::array<Vec3, 4>& corners, Vec2 uv, Vec3 normal, Vec4 tangent);
  /// For a quad whose corners differ in more than their places.
  void AppendFace(const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& texcoords,
                  const std::array<Vec3, 4>& normals, const std::array<Vec4, 4>& tangents);

  /// Hands the mesh over and starts anew.
  MeshData ApplyMeshData();

 private:
  void Resize(size_t faces);

  MeshData mesh;  ///< Sized for the capacity; only the first `faceCount` quads are written.
  uint32_t faceCount = 0;
  float scale;
};

}  // namespace VOX
