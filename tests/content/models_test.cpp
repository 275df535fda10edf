/*
 * Builds the generated voxel models and checks rules on their grids: support, size, solid counts,
 * a clear view and colours. The model tests walk the lists from Buildings(), Maps() and Props(),
 * call make() for a fresh grid and trace its path, so a failure names its model. LooseCount and
 * TallestSceneryAllowed supply the limits they measure against. The tests of EncodeVox and
 * RenderIcon use small hand-made grids instead, whose bytes and pixels can be worked out by hand.
 */
#include "content/models.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "content/voxels/vox_file.h"

namespace Content {
namespace {

/// How many voxels would fall at once: those with no path of shared faces to the lowest layer.
int LooseCount(Grid grid) {
  // A flood fill from the whole lowest layer that clears what it reaches, so whatever is still
  // solid at the end had no support. The grid comes by value because the fill eats it.
  std::vector<Cell> pending;
  ForEachCell(Cell(0), {grid.Size().x - 1, grid.Size().y - 1, 0}, [&](Cell c) { pending.push_back(c); });
  while (!pending.empty()) {
    const Cell cell = pending.back();
    pending.pop_back();
    // Neighbours are pushed unchecked, so this line must also turn away cells outside the grid. A
    // cell pushed twice is air by its second visit, which is what ends the loop.
    if (!grid.IsSolid(cell)) continue;
    grid.Set(cell, kAir);
    for (const Cell step : kNeighbours) pending.push_back(cell + step);
  }
  return grid.SolidCount();
}

// The highest z a solid cell may have at its distance from the map's centre. The cell (158, 168)
// is hypot(30, 40) = 50 away, so it may reach 12.
int TallestSceneryAllowed(Cell cell) {
  const double radius = std::hypot(cell.x - 128, cell.y - 128);
  if (radius <= 26) return 0;
  if (radius <= 45) return 4;
  return radius <= 105 ? 12 : 47;
}

TEST(Buildings, StandOnTheGroundAndGrowToEachBoss) {
  std::vector<int> counts;
  for (const Model& model : Buildings()) {
    SCOPED_TRACE(model.path);
    const Grid grid = model.make();
    EXPECT_EQ(LooseCount(grid), 0);
    EXPECT_LE(std::max(grid.Size().x, grid.Size().y), 132);
    EXPECT_LE(grid.Size().z, 192);
    counts.push_back(grid.SolidCount());
  }
  // The loop below steps by four until it meets the last element exactly, so any other count could
  // carry it past the end.
  ASSERT_EQ(counts.size(), 16u);
  EXPECT_NEAR(counts.front(), 8'000, 1'500);
  EXPECT_NEAR(counts.back(), 220'000, 20'000);
  // Visits levels 4, 8 and 12. max_element returns the first of equal values, so each must be
  // strictly larger than all levels before it.
  for (auto boss = counts.begin() + 3; boss != counts.end() - 1; boss += 4)
    EXPECT_EQ(std::max_element(counts.begin(), boss + 1), boss) << "level " << boss - counts.begin() + 1;
}

TEST(Maps, KeepTheViewClearAndEndInOneColour) {
  for (const Model& model : Maps()) {
    SCOPED_TRACE(model.path);
    const Grid grid = model.make();
    ASSERT_EQ(Cell(grid.Size().x, grid.Size().y, 0), Cell(256, 256, 0));
    int inTheWay = 0;
    grid.ForEachSolid([&](Cell c) { inTheWay += c.z > TallestSceneryAllowed(c); });
    EXPECT_EQ(inTheWay, 0);

    int holes = 0;
    int offColour = 0;
    ForEachCell(Cell(0), {255, 255, 0}, [&](Cell c) {
      holes += !grid.IsSolid(c);
      // Only 0 and 255 divide evenly here, so this looks at the map's outer edge and compares it
      // with one corner.
      offColour += (c.x % 255 == 0 || c.y % 255 == 0) && grid.At(c) != grid.At(Cell(0));
    });
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(offColour, 0);
  }
}

TEST(Props, AreInOnePieceAndGunsHaveAMuzzleOnTheirCentreLine) {
  for (const Model& model : Props()) {
    SCOPED_TRACE(model.path);
    const Grid grid = model.make();
    EXPECT_EQ(LooseCount(grid), 0);
    if (!model.icon) continue;
    EXPECT_NEAR(grid.Size().y, 48, 8);
    int lean = 0;
    // Sums the distances from the middle column over the last layer in y. With a width of 7 the
    // middle is 3, and cells at 2, 3 and 4 give -1 + 0 + 1 = 0.
    grid.ForEachSolid([&](Cell c) { lean += c.y == grid.Size().y - 1 ? c.x - grid.Size().x / 2 : 0; });
    EXPECT_EQ(lean, 0);
  }
}

TEST(Models, ComeOutTheSameEveryTime) {
  for (const Model& model : {Buildings()[3], Maps()[0]})
    EXPECT_TRUE(EncodeVox(model.make()) == EncodeVox(model.make()));
}

TEST(VoxFile, HoldsTheSizeTheCellsAndTheirColours) {
  Grid grid({2, 3, 4});
  grid.Set({1, 2, 3}, Colour{0x112233});
  const std::string file = EncodeVox(grid);

  using namespace std::string_literals;
  // MAIN announces 0x438 = 1080 bytes of children: 24 for SIZE, 20 for XYZI with one voxel and
  // 1036 for RGBA, each with its 12-byte header. The s suffix keeps the zero bytes inside the
  // string.
  const std::string expected =
      "VOX \x96\0\0\0MAIN\0\0\0\0\x38\x04\0\0"
      "SIZE\x0c\0\0\0\0\0\0\0\2\0\0\0\3\0\0\0\4\0\0\0"
      "XYZI\x08\0\0\0\0\0\0\0\1\0\0\0\1\2\3\1"
      "RGBA\0\4\0\0\0\0\0\0\x11\x22\x33\xff"s;
  EXPECT_EQ(file.substr(0, expected.size()), expected);
  // The expected text ends after the first of 256 palette entries of four bytes.
  EXPECT_EQ(file.size(), expected.size() + 255 * 4);
  EXPECT_THROW(EncodeVox(Grid({257, 1, 1})), std::length_error);
}

TEST(Icon, ShowsTheModelWholeOnAClearGround) {
  Grid grid({4, 4, 12});
  ForEachCell(Cell(0), grid.Size() - 1, [&](Cell c) { grid.Set(c, c.z < 6 ? kBlue : kRed); });
  const Icon icon = RenderIcon(grid, {.size = 64});
  const auto pixel = [&](int x, int y) { return &icon.rgba[(y * 64 + x) * 4]; };

  EXPECT_GT(pixel(32, 16)[0], pixel(32, 16)[2]) << "red is on top";
  EXPECT_GT(pixel(32, 48)[2], pixel(32, 48)[0]);
  EXPECT_EQ(pixel(32, 48)[3], 255);
  for (int i = 0; i < 64; ++i)
    EXPECT_EQ(pixel(i, 0)[3] + pixel(i, 63)[3] + pixel(0, i)[3] + pixel(63, i)[3], 0);
}

}  // namespace
}  // namespace Content
