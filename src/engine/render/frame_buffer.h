#pragma once

#include "engine/graphics/texture.h"
#include "engine/render/gl.h"

namespace Engine::Render {

/// Colour and depth to draw into, on the graphics device.
class FrameBuffer {
 public:
  /// With 0 samples its edges aren't smoothed, and it can be read back.
  FrameBuffer(Int2 size, int samples);

  Int2 Size() const { return size; }

  /// Drawing goes here from now on.
  void Bind() const;

  /// Copies the colours, averaging their samples. Framebuffer 0 is the window.
  void CopyTo(GLuint target, Int2 corner) const;
  void CopyTo(const FrameBuffer& target) const { CopyTo(target.name, {0, 0}); }

  std::unique_ptr<Texture> ReadBack() const;

 private:
  Int2 size;
  Gl::Renderbuffer color;
  Gl::Renderbuffer depth;
  Gl::Framebuffer name;
};

}  // namespace Engine::Render
