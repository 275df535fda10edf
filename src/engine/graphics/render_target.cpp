/*
 * Keeps a picture as plain colour bytes and resamples textures into it on the calling thread, one
 * pixel at a time.
 */
#include "engine/graphics/render_target.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

Color TexelAt(const Texture& texture, Int2 texel) {
  const Int2 size = texture.Size();
  // Takes texels from one below the picture to one above it, which is as far as Sample reaches. In
  // a repeating row of 4, -1 becomes 3 and 4 becomes 0.
  texel = texture.GetWrap() == Texture::Wrap::Repeat ? (texel + size) % size
                                                     : glm::clamp(texel, Int2(0), size - 1);
  return Color::FromBytes(texture.Pixels()[size_t(texel.y) * size.x + texel.x]);
}

/// `point` is in texels from the bottom left corner.
Color Sample(const Texture& texture, Vec2 point) {
  if (texture.GetFilter() == Texture::Filter::Point) return TexelAt(texture, point);
  const Int2 first = glm::floor(point - 0.5f);
  // Texel centres lie at halves. A point at x 2.25 is 1.75 after the shift, so it blends texels 1
  // and 2, with weight 0.75 on the second.
  const Vec2 weight = point - 0.5f - Vec2(first);
  const auto row = [&](int y) {
    return Mix(TexelAt(texture, first + Int2(0, y)), TexelAt(texture, first + Int2(1, y)), weight.x);
  };
  return Mix(row(0), row(1), weight.y);
}

}  // namespace

RenderTarget::RenderTarget(Int2 size) : size(size) {
  // Comes before the allocation, where a negative side would turn into a huge size_t.
  if (size.x < 1 || size.y < 1) throw std::invalid_argument("A render target must be at least 1 by 1");
  pixels.assign(size_t(size.x) * size.y, kTransparent.ToBytes());
}

void RenderTarget::Clear(Color color) {
  std::ranges::fill(pixels, color.ToBytes());
}

void RenderTarget::Blit(const Texture& source) {
  const Vec2 texelsPerPixel = Vec2(source.Size()) / Vec2(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Samples at the pixel's centre. With 4 texels over 2 pixels, pixel 0 reads at 1.0, midway
      // between the first two texels.
      pixels[size_t(y) * size.x + x] = Sample(source, (Vec2(x, y) + 0.5f) * texelsPerPixel).ToBytes();
    }
  }
}

std::shared_ptr<Texture> RenderTarget::ReadPixels() const {
  auto texture = std::make_shared<Texture>(size);
  std::ranges::copy(pixels, texture->EditPixels().begin());
  return texture;
}

}  // namespace Engine
