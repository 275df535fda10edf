#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/render/program.h"

namespace Engine::Render {

/// Draws any number of small cubes in one call.
class CubePass {
 public:
  explicit CubePass(const std::filesystem::path& shaders);

  void Draw(std::span<const DrawList::Cube> cubes);

 private:
  Program program;
  Gl::VertexArray layout;
  Gl::Buffer corners;
  Gl::Buffer indices;
  Gl::Buffer instances;
};

}  // namespace Engine::Render
