#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/render/device_copies.h"
#include "engine/render/program.h"

namespace Engine::Render {

/// Draws blended quads.
class SpritePass {
 public:
  SpritePass(const std::filesystem::path& shaders, DeviceTextures& textures);

  /// The quads that the next batches refer to.
  void Upload(std::span<const DrawList::Quad> quads);
  void Draw(const DrawList::SpriteBatch& batch);

 private:
  void GrowIndices(size_t quadCount);

  DeviceTextures& textures;
  Program plain;
  Program textured;
  Gl::VertexArray layout;
  Gl::Buffer vertices;
  Gl::Buffer indices;
  size_t indexedQuads = 0;
};

}  // namespace Engine::Render
