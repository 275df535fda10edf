/*
 * Draws blended quads in the order of the calls. Upload puts all the quads in one vertex buffer,
 * and each Draw picks a range of them. The indices repeat one pattern, so they are rebuilt only
 * when an upload outgrows them.
 */
#include "engine/render/sprite_pass.h"

#include <bit>
#include <vector>

namespace Engine::Render {
namespace {

constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

SpritePass::SpritePass(const std::filesystem::path& shaders, DeviceTextures& textures)
    : textures(textures), plain(shaders / "sprite"), textured(shaders / "sprite", "#define TEXTURED\n") {
  using Vertex = DrawList::SpriteVertex;
  glBindVertexArray(layout);
  Gl::Describe(vertices, sizeof(Vertex),
               {{0, 3, offsetof(Vertex, position)},
                {1, 2, offsetof(Vertex, uv)},
                {2, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}});
}

void SpritePass::Upload(std::span<const DrawList::Quad> quads) {
  if (quads.empty()) return;
  Gl::Fill(GL_ARRAY_BUFFER, vertices, quads, GL_STREAM_DRAW);
  // Rounded up to a power of two, so 300 quads make room for 512 and small increases cost nothing.
  if (quads.size() > indexedQuads) GrowIndices(std::bit_ceil(quads.size()));
}

void SpritePass::Draw(const DrawList::SpriteBatch& batch) {
  (batch.texture != nullptr ? textured : plain).Use();
  if (batch.texture != nullptr) textures.Of(*batch.texture).Bind();

  glEnable(GL_BLEND);
  // The source counts in full in both modes, so the shader's colour must already be multiplied by
  // its alpha.
  glBlendFunc(GL_ONE, batch.blend == DrawList::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  // Sprites are tested against depth but leave none, so they don't hide each other.
  glDepthMask(GL_FALSE);

  glBindVertexArray(layout);
  // A batch counts in quads: with first 10 and count 2 it draws 12 indices from byte 240.
  glDrawElements(GL_TRIANGLES, GLsizei(batch.count * kQuadIndices.size()), GL_UNSIGNED_INT,
                 Gl::Offset(batch.first * sizeof(kQuadIndices)));

  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
}

void SpritePass::GrowIndices(size_t quadCount) {
  std::vector<uint32_t> values;
  for (uint32_t quad = 0; quad < quadCount; ++quad) {
    // Quad 2 owns vertices 8 to 11 and gets 8, 9, 10, 8, 10, 11.
    for (const uint32_t corner : kQuadIndices) values.push_back(quad * 4 + corner);
  }
  // The index buffer's binding is part of the vertex array, so that must be bound first.
  glBindVertexArray(layout);
  Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, values, GL_STATIC_DRAW);
  indexedQuads = quadCount;
}

}  // namespace Engine::Render
