/*
 * Draws into a pair of renderbuffers, whose colours can then be copied to another framebuffer or
 * read into a Texture.
 */
#include "engine/render/frame_buffer.h"

namespace Engine::Render {

FrameBuffer::FrameBuffer(Int2 size, int samples) : size(size) {
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  // The framebuffer must be bound before anything is attached, as `attach` works on the bound one.
  Bind();
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void FrameBuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, name);
  glViewport(0, 0, size.x, size.y);
}

// Leaves `target` bound for drawing. With samples, OpenGL ES takes only equal rectangles, so
// `corner` must then be zero.
void FrameBuffer::CopyTo(GLuint target, Int2 corner) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  const Int2 end = corner + size;
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::unique_ptr<Texture> FrameBuffer::ReadBack() const {
  auto picture = std::make_unique<Texture>(size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture->EditPixels().data());
  return picture;
}

}  // namespace Engine::Render
