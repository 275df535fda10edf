/*
 * Covers the palette tool: writing the picture and its cache, reading the cache back, looking up
 * the nearest colour, and reporting failures by exception or log.
 */
#include <limits>

#include "engine/base/files.h"
#include "tests/support/engine_test.h"
#include "voxel/palette/color_edit_so.h"

namespace Testing {
namespace {

using namespace Engine;
using PaletteTool = EngineTest;

TEST_F(PaletteTool, WritesAPictureAndACacheThatReadsBackExactly) {
  ColorEditSO tool(data.Path(), {.stepsPerChannel = 4, .textureWidth = 10});
  tool.GeneratePNG();
  EXPECT_TRUE(log.Contains("Generated palette with 64 colors."));
  EXPECT_TRUE(log.Contains("Palette texture saved to ColorPalette.png"));
  // A PNG file opens with one byte that is not text, followed by these three letters.
  EXPECT_EQ(ReadFile(data / "ColorPalette.png").substr(1, 3), "PNG");

  // No step count is given here, so an equal palette has to come from the cache.
  ColorEditSO later(data.Path(), {.textureWidth = 10});
  later.OnEnable();
  EXPECT_EQ(later.GetPalette(), tool.GetPalette());

  // Steps 2, 1 and 3 make colour 39.
  EXPECT_EQ(later.GetUVForColor({0.7f, 0.3f, 0.9f, 0}), Vec2(9.5f / 10, 3.5f / 7));
  // Four steps put the levels at thirds, and 2 * 16 + 1 * 4 + 3 = 39. Ten to a row places that in
  // column 9 of row 3, out of 7 rows for 64 colours.
  EXPECT_EQ(ColorEditSO::GeneratePaletteTexture(tool.GetPalette(), 10)->Pixels()[39],
            (Color32{170, 85, 255}));
}

TEST_F(PaletteTool, PrefersTheFirstOfEquallyNearColoursAndWarnsOfNone) {
  EXPECT_EQ(ColorEditSO::FindNearestColor({0.5f, 0.5f, 0.5f}, std::array{kWhite, kBlack}), kWhite);

  // A distance involving NaN never compares as smaller, so no entry is ever chosen.
  const std::array broken{Color{std::numeric_limits<float>::quiet_NaN()}};
  EXPECT_EQ(ColorEditSO::GetUVForColor(kWhite, broken, 4), Vec2(0));
  EXPECT_TRUE(log.Contains("Color not found in palette."));
}

TEST_F(PaletteTool, ReportsFailuresInsteadOfSuccess) {
  // Levels are spaced by one less than the step count, which a single step would make zero.
  EXPECT_THROW(ColorEditSO(data.Path(), {.stepsPerChannel = 1}).GeneratePNG(), std::invalid_argument);
  EXPECT_THROW(ColorEditSO(data.Path(), {2, 0}).GeneratePNG(), std::invalid_argument);
  EXPECT_THROW(ColorEditSO(data.Path(), {}).GetUVForColor(kWhite), std::invalid_argument);

  // A plain file stands where the folder should be, so saving fails and the success message must
  // not appear.
  WriteFile(data / "file", "");
  EXPECT_THROW(ColorEditSO(data / "file", {2}).GeneratePNG(), std::system_error);
  EXPECT_FALSE(log.Contains("saved"));
}

}  // namespace
}  // namespace Testing
