#pragma once

#include <filesystem>
#include <string>

#include "engine/render/gl.h"

namespace Engine::Render {

/// A vertex shader and a fragment shader, linked.
class Program {
 public:
  /// Reads `stem`.vert and `stem`.frag, each after `defines` and the folder's common.glsl, and the first
  /// after its quad.glsl too. Throws DataError if one is missing or doesn't compile.
  explicit Program(const std::filesystem::path& stem, const std::string& defines = "");
  ~Program() { glDeleteProgram(name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(name); }
  GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

 private:
  GLuint name;
};

}  // namespace Engine::Render
