#pragma once

#include "core/prelude.h"
#include "engine/graphics/render_target.h"

namespace Brokkel::GameUtils {

inline void Clear(RenderTarget& target) {
  target.Clear(kTransparent);
}

/// A stretched copy.
inline std::shared_ptr<Texture> Resize(const Texture& texture, int targetX, int targetY) {
  RenderTarget target({targetX, targetY});
  target.Blit(texture);
  return target.ReadPixels();
}

/// The new sides are rounded down.
inline std::shared_ptr<Texture> Resize(const Texture& texture, float scale) {
  const Int2 size = Vec2(texture.Size()) * scale;
  return Resize(texture, size.x, size.y);
}

/// A copy of one's own to read and edit.
inline std::shared_ptr<Texture> DuplicateTexture(const Texture& source) {
  return Resize(source, source.Width(), source.Height());
}

}  // namespace Brokkel::GameUtils
