#include "engine/widgets/shapes.h"

#include "engine/base/shared.h"

namespace Engine::Shapes {
namespace {

constexpr int kSide = 64;

/// `alphaAt` is given the distance from the centre, which is 1 at the middle of a side.
void PaintRound(Texture& texture, float (*alphaAt)(float)) {
  const std::span<Color32> pixels = texture.EditPixels();
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
      pixels[y * kSide + x] = kWhite.WithAlpha(alphaAt(distance)).ToBytes();
    }
  }
}

struct Textures {
  Textures() {
    PaintRound(disc, [](float distance) { return (1 - distance) * kSide / 2 + 0.5f; });
    PaintRound(softHole, [](float distance) { return glm::smoothstep(0.6f, 0.97f, distance); });
  }

  Texture disc{Int2(kSide)};
  Texture softHole{Int2(kSide)};
};

}  // namespace

const Texture& Disc() {
  return Shared<Textures>().disc;
}

const Texture& SoftHole() {
  return Shared<Textures>().softHole;
}

}  // namespace Engine::Shapes
