#pragma once

#include <span>
#include <vector>

#include "engine/graphics/mesh.h"
#include "voxel/model/face.h"

namespace VOX {

/// The world axes (0 is x) that span a face's plane, and the one it looks along.
using FaceAxes = GridQuad::Axes;

inline constexpr PerFace<FaceAxes> kFaceAxes{kGridQuadAxes};

/// Collects a chunk's quads into a mesh.
class VoxelChunkMeshBuilder {
 public:
  /// The mesh's grid has cells `scale` units wide. Working in whole cells and scaling last gives neighbouring
  /// quads the very same corners, so that no crack shows between them.
  explicit VoxelChunkMeshBuilder(size_t faceCapacity, float scale = 1);

  /// `cell` is the quad's corner cell, lowest on every axis; `width` and `length` run along the face's u and
  /// v axes. The whole quad has the one uv.
  void AddFace(Face face, Int3 cell, int width, int length, Vec2 uv) {
    Add(GridQuad::Pack(GridQuad::Face(face), cell, width, length, uv));
  }
  void Add(GridQuad quad) { mesh.quads.push_back(quad); }
  /// All at once, as one copy.
  void Add(std::span<const GridQuad> quads) {
    mesh.quads.insert(mesh.quads.end(), quads.begin(), quads.end());
  }

  /// Hands the mesh over and starts anew.
  MeshData ApplyMeshData();

 private:
  MeshData mesh;
};

}  // namespace VOX
