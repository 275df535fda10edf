#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace Engine {

/// A picture, row by row from the bottom left. The renderer keeps a copy for as long as the texture lasts.
class Texture : public Tracked {
 public:
  enum class Filter { Point, Smooth };  ///< Smooth uses mipmaps.
  enum class Wrap { Clamp, Repeat };

  /// Starts out transparent.
  explicit Texture(Int2 size, Filter filter = Filter::Smooth, Wrap wrap = Wrap::Clamp)
      : size(size), filter(filter), wrap(wrap), pixels(size_t(size.x) * size.y, kTransparent.ToBytes()) {}

  Int2 Size() const { return size; }
  int Width() const { return size.x; }
  int Height() const { return size.y; }
  Filter GetFilter() const { return filter; }
  Wrap GetWrap() const { return wrap; }

  std::span<const Color32> Pixels() const { return pixels; }

  /// What is written here is what the next frame draws.
  std::span<Color32> EditPixels() {
    ++version;
    return pixels;
  }

  /// Goes up with every EditPixels.
  uint32_t Version() const { return version; }

 private:
  Int2 size;
  Filter filter;
  Wrap wrap;
  std::vector<Color32> pixels;
  uint32_t version = 0;
};

/// The PNG of that name under the asset folder, such as "icons/coin.png". Throws DataError if it is no
/// picture.
std::shared_ptr<const Texture> LoadTexture(const std::string& name);

/// The bytes of a PNG file.
std::string EncodePng(const Texture& texture);

}  // namespace Engine
