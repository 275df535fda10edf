#pragma once

#include <unordered_map>

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/render/gl.h"

namespace Engine::Render {

/// A mesh's triangles, or its quads: a mesh of quads is drawn by the shaders' QUADS variant, which makes six
/// corners of each from nothing but the quad.
class DeviceMesh {
 public:
  void Upload(const Mesh& mesh);
  void Draw() const;

  bool HasQuads() const { return quadCount > 0; }
  /// Units a cell of the quads' grid.
  float CellSize() const { return cellSize; }

 private:
  Gl::VertexArray layout;
  Gl::Buffer vertices;
  Gl::Buffer indices;
  GLsizei indexCount = 0;
  GLsizei quadCount = 0;
  float cellSize = 1;
};

/// Its colours are premultiplied, so that filtering draws no dark fringe around what is transparent.
class DeviceTexture {
 public:
  void Upload(const Texture& texture);
  void Bind() const { glBindTexture(GL_TEXTURE_2D, name); }

 private:
  Gl::Texture name;
};

/// The graphics device's copies of one kind of resource.
template <class Source, class Copy>
class DeviceCopies {
 public:
  /// Uploads the source if it is new or has changed.
  const Copy& Of(const Source& source) {
    Entry& entry = entries[&source];
    if (entry.lifetime != source.Lifetime() || entry.version != source.Version()) {
      entry.copy.Upload(source);
      entry.lifetime = source.Lifetime();
      entry.version = source.Version();
    }
    return entry.copy;
  }

  void DropOrphans() {
    std::erase_if(entries, [](const auto& entry) { return !entry.second.lifetime.IsAlive(); });
  }

 private:
  struct Entry {
    Watch lifetime;  ///< Tells the source from an earlier one at the same address.
    uint32_t version = 0;
    Copy copy;
  };

  std::unordered_map<const Source*, Entry> entries;
};

using DeviceMeshes = DeviceCopies<Mesh, DeviceMesh>;
using DeviceTextures = DeviceCopies<Texture, DeviceTexture>;

}  // namespace Engine::Render
