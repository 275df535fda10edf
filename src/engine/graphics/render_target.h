#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/texture.h"

namespace Engine {

/// A picture to draw textures into and read back. It lives in main memory, as every texture's pixels do, so
/// it gives the same result with drawing switched off.
class RenderTarget {
 public:
  /// Starts out transparent. Throws std::invalid_argument unless both sides are at least 1.
  explicit RenderTarget(Int2 size);

  void Clear(Color color);

  /// Replaces all of it with `source`, stretched to fit and sampled as that asks to be.
  void Blit(const Texture& source);

  std::shared_ptr<Texture> ReadPixels() const;

 private:
  Int2 size;
  std::vector<Color32> pixels;
};

}  // namespace Engine
