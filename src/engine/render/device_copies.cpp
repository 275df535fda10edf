/*
 * Turns meshes and textures into the form that the graphics device draws from. A mesh's Upload
 * picks quads or triangles and sets up the vertex array to match, and Draw follows that choice
 * through HasQuads. An upload may replace an earlier one of the other kind, so each path sets
 * again the inputs they share.
 */
#include "engine/render/device_copies.h"

#include <cassert>
#include <vector>

namespace Engine::Render {
namespace {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 texcoord;
};

std::vector<Vertex> Interleave(const MeshData& data) {
  std::vector<Vertex> vertices(data.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    // Normals and texture coordinates may be fewer than the positions: the rest get an upward
    // normal and (0, 0).
    vertices[i] = {data.positions[i], i < data.normals.size() ? data.normals[i] : kUp,
                   i < data.texcoords.size() ? data.texcoords[i] : Vec2(0)};
  }
  return vertices;
}

std::vector<Color32> Premultiply(std::span<const Color32> straight) {
  std::vector<Color32> pixels(straight.begin(), straight.end());
  for (Color32& pixel : pixels) {
    if (pixel.a == 255) continue;
    // Adding 127 rounds to the nearest: 100 at alpha 130 gives 13127 / 255 = 51, where plain
    // division would give 50.
    const auto scale = [&](uint8_t channel) { return uint8_t((channel * pixel.a + 127) / 255); };
    pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
  }
  return pixels;
}

}  // namespace

void DeviceMesh::Upload(const Mesh& mesh) {
  const MeshData& data = mesh.Data();
  glBindVertexArray(layout);
  quadCount = GLsizei(data.quads.size());
  cellSize = data.cellSize;
  if (HasQuads()) {
    assert(data.indices.empty() && "A mesh is drawn either as quads or as triangles");
    Gl::Fill(GL_ARRAY_BUFFER, vertices, data.quads, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The packed bits must reach the shader as an integer, which glVertexAttribPointer would turn
    // into a float.
    glVertexAttribIPointer(0, 1, GL_UNSIGNED_INT, sizeof(GridQuad), Gl::Offset(offsetof(GridQuad, bits)));
    glVertexAttribDivisor(0, 1);
    Gl::Describe(vertices, sizeof(GridQuad), {{1, 2, offsetof(GridQuad, uv)}}, 1);
    // May still be on from an earlier upload of triangles, whose layout doesn't fit this buffer.
    glDisableVertexAttribArray(2);
    return;
  }
  Gl::Fill(GL_ARRAY_BUFFER, vertices, Interleave(data), GL_STATIC_DRAW);
  Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, data.indices, GL_STATIC_DRAW);
  Gl::Describe(vertices, sizeof(Vertex),
               {{0, 3, offsetof(Vertex, position)},
                {1, 3, offsetof(Vertex, normal)},
                {2, 2, offsetof(Vertex, texcoord)}});
  indexCount = GLsizei(data.indices.size());
}

void DeviceMesh::Draw() const {
  glBindVertexArray(layout);
  if (HasQuads()) {
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, quadCount);
  } else {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
  }
}

void DeviceTexture::Upload(const Texture& texture) {
  Bind();
  // The premultiplied pixels are a temporary, which lasts until OpenGL has copied them.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               Premultiply(texture.Pixels()).data());

  const GLint wrap = texture.GetWrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  if (texture.GetFilter() == Texture::Filter::Smooth) {
    glGenerateMipmap(GL_TEXTURE_2D);
    Gl::SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, wrap);
  } else {
    // No mipmaps are made here, so the minifying filter must be one that doesn't need them.
    Gl::SetSampling(GL_NEAREST, GL_NEAREST, wrap);
  }
}

}  // namespace Engine::Render
