/*
 * Draws cubes as instances of one shared set of three faces. The constructor records the corners,
 * the indices and the layout of a Cube in one vertex array; Draw then refills the instance buffer
 * and issues a single call.
 */
#include "engine/render/cube_pass.h"

#include <array>

namespace Engine::Render {
namespace {

using Cube = DrawList::Cube;
// Location 2 reads four floats from `centre`, so `size` must follow directly to arrive as the
// fourth. The rotation is likewise read from x on.
static_assert(offsetof(Cube, size) == offsetof(Cube, centre) + sizeof(Vec3) && offsetof(Quat, x) == 0);

struct Corner {
  Vec3 position;
  Vec3 normal;
};

// Three faces of a cube. A triangle takes its shade from its last corner, so only those need a normal, and
// the faces can share the rest.
constexpr std::array<Corner, 7> kCorners{{{{1, 1, 1}, kUp},
                                          {{1, 1, -1}, kUp},
                                          {{1, -1, 1}, kUp},
                                          {{-1, 1, 1}, kUp},
                                          {{1, -1, -1}, kRight},
                                          {{-1, 1, -1}, kUp},
                                          {{-1, -1, 1}, kForward}}};
// Each triangle ends on corner 4, 5 or 6, which holds its face's normal: 0, 1, 4 and 2, 0, 4 make
// the face at x = 1, shaded by kRight.
constexpr std::array<uint16_t, 18> kIndices{0, 1, 4, 2, 0, 4, 0, 3, 5, 1, 0, 5, 0, 2, 6, 3, 0, 6};

}  // namespace

CubePass::CubePass(const std::filesystem::path& shaders) : program(shaders / "cube") {
  // Bound first, as the vertex array records the index buffer's binding.
  glBindVertexArray(layout);
  Gl::Fill(GL_ARRAY_BUFFER, corners, kCorners, GL_STATIC_DRAW);
  Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, kIndices, GL_STATIC_DRAW);
  Gl::Describe(corners, sizeof(Corner),
               {{0, 3, offsetof(Corner, position)}, {1, 3, offsetof(Corner, normal)}});
  Gl::Describe(instances, sizeof(Cube),
               {{2, 4, offsetof(Cube, centre)},
                {3, 4, offsetof(Cube, rotation)},
                {4, 4, offsetof(Cube, color), GL_UNSIGNED_BYTE}},
               1);
}

void CubePass::Draw(std::span<const Cube> cubes) {
  if (cubes.empty()) return;
  program.Use();
  glBindVertexArray(layout);
  Gl::Fill(GL_ARRAY_BUFFER, instances, cubes, GL_STREAM_DRAW);

  // Mirroring turns the winding round.
  glDisable(GL_CULL_FACE);
  glDrawElementsInstanced(GL_TRIANGLES, kIndices.size(), GL_UNSIGNED_SHORT, nullptr, GLsizei(cubes.size()));
  glEnable(GL_CULL_FACE);
}

}  // namespace Engine::Render
