#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include <GLES3/gl3.h>

/// Owners for OpenGL's objects. Only the renderer's own files include this.
namespace Engine::Gl {

template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &name); }
  ~Object() { Delete(1, &name); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

inline constexpr GLint kPictureUnit = 0;
inline constexpr GLint kShadowUnit = 1;
inline constexpr GLuint kViewBinding = 0;

/// Binds the buffer and replaces what it holds.
template <class Range>
void Fill(GLenum target, const Buffer& buffer, const Range& values, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, GLsizeiptr(std::span(values).size_bytes()), std::data(values), usage);
}

/// A place in the bound buffer, in the form that OpenGL takes it.
inline const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Where a shader's input lies in a vertex. Bytes are read as 0 to 1.
struct Attribute {
  GLuint location;
  GLint components;
  size_t offset;
  GLenum type = GL_FLOAT;
};

/// Feeds the bound vertex array from `buffer`. A divisor of 1 advances by instance instead of by vertex.
inline void Describe(const Buffer& buffer, GLsizei stride, std::initializer_list<Attribute> attributes,
                     GLuint divisor = 0) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (const auto& [location, components, offset, type] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, stride, Offset(offset));
    glVertexAttribDivisor(location, divisor);
  }
}

/// Sets how the bound texture is sampled.
inline void SetSampling(GLint minify, GLint magnify, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Engine::Gl
