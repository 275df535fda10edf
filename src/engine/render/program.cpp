/*
 * Builds a shader program from source files and turns a failed compilation or link into a
 * DataError. The constructor puts the shared sources before each stage, lets Attach compile both,
 * links them, and then ties the samplers and the View block to fixed slots, so drawing code need
 * not.
 */
#include "engine/render/program.h"

#include <array>

#include "engine/base/data_error.h"
#include "engine/base/files.h"

namespace Engine::Render {
namespace {

// Serves shaders and programs, whose log getters have the same signature. A log without a line
// break is returned whole.
std::string FirstComplaint(GLuint object, decltype(glGetShaderInfoLog) getLog) {
  std::array<char, 512> log{};
  getLog(object, log.size(), nullptr, log.data());
  const std::string text = log.data();
  return text.substr(0, text.find('\n'));
}

void Attach(GLuint program, GLenum stage, const std::string& preamble, const std::filesystem::path& file) {
  // The #line directive restarts the count, so the compiler's messages refer to lines of the file.
  const std::string source = preamble + "#line 1\n" + ReadFile(file);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts as long as the program.

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) throw DataError(file, FirstComplaint(shader, glGetShaderInfoLog));
}

}  // namespace

Program::Program(const std::filesystem::path& stem, const std::string& defines) : name(glCreateProgram()) {
  const std::filesystem::path folder = stem.parent_path();
  // GLSL wants #version before anything else, so the defines come after it.
  const std::string preamble = "#version 300 es\n" + defines + ReadFile(folder / "common.glsl");
  Attach(name, GL_VERTEX_SHADER, preamble + ReadFile(folder / "quad.glsl"), stem.string() + ".vert");
  Attach(name, GL_FRAGMENT_SHADER, preamble, stem.string() + ".frag");
  glLinkProgram(name);

  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) throw DataError(stem, FirstComplaint(name, glGetProgramInfoLog));

  // glUniform1i writes to the program in use. A sampler that the shader lacks has location -1,
  // which GL ignores; a missing block needs the check below.
  Use();
  glUniform1i(Uniform("picture"), Gl::kPictureUnit);
  glUniform1i(Uniform("shadowMap"), Gl::kShadowUnit);
  const GLuint view = glGetUniformBlockIndex(name, "View");
  if (view != GL_INVALID_INDEX) glUniformBlockBinding(name, view, Gl::kViewBinding);
}

}  // namespace Engine::Render
