/*
 * Tests copying, stretching and clearing of textures on a source two pixels wide and one high.
 */
#include "framework/utilities/texture_utils.h"

#include <gmock/gmock.h>

namespace Brokkel {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr Color32 kDark{0, 40, 0, 255};
constexpr Color32 kLight{200, 40, 100, 55};

class TextureUtils : public testing::Test {
 protected:
  TextureUtils() { std::ranges::copy(std::array{kDark, kLight}, source.EditPixels().begin()); }

  static std::vector<Color32> PixelsOf(const std::shared_ptr<Texture>& texture) {
    return {texture->Pixels().begin(), texture->Pixels().end()};
  }

  Texture source{{2, 1}};
};

TEST_F(TextureUtils, DuplicatesExactlyAndBlendsWhenStretching) {
  EXPECT_THAT(PixelsOf(GameUtils::DuplicateTexture(source)), ElementsAre(kDark, kLight));
  // The second of four pixel centres lies a quarter of the way from dark to light: red is 200 / 4
  // = 50, alpha 255 - 200 / 4 = 205.
  EXPECT_THAT(PixelsOf(GameUtils::Resize(source, 4, 1)),
              ElementsAre(kDark, Color32{50, 40, 25, 205}, Color32{150, 40, 75, 105}, kLight));
}

TEST_F(TextureUtils, ScalingRoundsDownAndRefusesAnEmptyResult) {
  // 2 x 1 times 1.9 is 3.8 x 1.9, cut to 3 x 1. At 0.9 the height is cut to 0, which is refused.
  EXPECT_EQ(GameUtils::Resize(source, 1.9f)->Size(), Int2(3, 1));
  EXPECT_THROW(GameUtils::Resize(source, 0.9f), std::invalid_argument);
}

TEST_F(TextureUtils, ClearLeavesTransparentBlack) {
  RenderTarget target({3, 2});
  // Filled first, so that the clear has something to remove.
  target.Blit(source);
  GameUtils::Clear(target);
  EXPECT_THAT(PixelsOf(target.ReadPixels()), Each(Color32{0, 0, 0, 0}));
}

}  // namespace
}  // namespace Brokkel
