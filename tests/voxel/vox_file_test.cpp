/*
 * Writes .vox files as strings, byte by byte, and checks what parsing and baking make of them.
 * Block wraps content with its sizes, and File puts the finished blocks inside MAIN. One test
 * follows a good file through to its mesh, and the other expects a DataError for broken ones.
 */
#include "voxel/baking/vox_file.h"

#include <gmock/gmock.h>

#include "engine/base/data_error.h"
#include "tests/voxel/sides.h"
#include "voxel/baking/baked_model.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Word(size_t value) {
  // Lowest byte first, so 200 becomes C8 00 00 00. The braces list four chars, which keeps the
  // zero bytes in the string.
  return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

std::string Block(const std::string& id, const std::string& content, const std::string& children = "") {
  return id + Word(content.size()) + Word(children.size()) + content + children;
}

std::string File(const std::string& blocks, int version = 200) {
  return "VOX " + Word(version) + Block("MAIN", "", blocks);
}

std::string Size(size_t side) {
  return Block("SIZE", Word(side) + Word(side) + Word(side));
}

/// Each is written 0xCCZZYYXX.
std::string Voxels(const std::vector<uint32_t>& entries) {
  std::string content = Word(entries.size());
  for (const uint32_t entry : entries) content += Word(entry);
  return Block("XYZI", content);
}

/// Colour n has a red of n.
std::string Palette() {
  std::string content;
  // Entries start at colour 1, and the last, 256, wraps to 0.
  for (int color = 1; color <= 256; ++color) content += Word(color & 255);
  return Block("RGBA", content);
}

TEST(VoxFile, IsBakedUprightCentredAndOnTheGround) {
  // A foot with one arm along the file's x, one along its y and one up. The foot is listed twice.
  const std::string voxels = Voxels({0x090A141E, 0x010A141E, 0x020A14FF, 0x030A171E, 0xFF2A141E});
  const auto model =
      Bake(VoxFile::Parse(File(Size(256) + Block("nTRN", "skipped") + voxels + Palette()), "a"));

  const ChunkMap chunks = Unpack(*model);
  const Texture& palette = *model->material->mainTexture;
  const auto red = [&](Int3 cell) {
    return ColorSource{palette.Pixels(), palette.Size()}.GetColor(chunks.At(cell).uv).r;
  };

  EXPECT_EQ(model->voxelCount, 4);
  // The foot is at x 30, y 20, z 10 in the file. The voxels span x 30 to 255, so the middle, 143,
  // comes off and 30 becomes -113. The file's z turns into height, with the lowest, 10, at 0.
  EXPECT_TRUE(CellsOf(chunks).contains({-113, 0, -2}));
  // The foot's later listing wins, colour 1 over 9.
  EXPECT_EQ(red({-113, 0, -2}), 1);
  EXPECT_EQ(red({112, 0, -2}), 2);
  EXPECT_EQ(red({-113, 0, 1}), 3);
  EXPECT_EQ(red({-113, 32, -2}), 255);
  EXPECT_LT(glm::distance(model->bounds.Centre(), Vec3(0, 3.3f, 0)), 1e-4f);

  // None of the four voxels touch, so each shows six sides.
  EXPECT_EQ(SidesOf(BuildModelMesh(*model)).size(), 24);
  const Cells sides = SidesOf(BuildModelMesh(*model, Underside::Omit));
  // The three voxels at height 0 lose their undersides. The raised one keeps its own, at 32 * 2 =
  // 64 half voxels.
  EXPECT_EQ(sides.size(), 21);
  EXPECT_TRUE(sides.contains({-225, 64, -3}));
}

TEST(VoxFile, IsRefusedByNameWithTheReason) {
  const std::string model = Size(4) + Voxels({0x01000000});
  // The count 0x40000000 at four bytes a voxel comes to 2^32, which would wrap to 0 in 32 bits and
  // look as if it fitted.
  const std::pair<std::string, std::string> cases[] = {
      {"", "is empty"},
      {"RIFF....", "not a .vox file"},
      {File(model + Palette(), 151), "version 151"},
      {File(Size(257) + Voxels({0x01000000}) + Palette()), "at most 256"},
      {File(Size(4) + Voxels({}) + Palette()), "no voxels"},
      {File(Size(4) + Voxels({0x01040000}) + Palette()), "(0, 0, 4), outside"},
      {File(Size(4) + Block("XYZI", Word(0x40000000)) + Palette()), "cut short"},
      {File(model + model + Palette()), "more than one model"},
      {File(model), "no palette"},
      {File(model + Block("RGBA", "four")), "cut short"},
      {File(Palette()), "no model"},
  };
  for (const auto& refused : cases) {
    EXPECT_THAT([&] { VoxFile::Parse(refused.first, "hut.vox"); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("hut.vox"), HasSubstr(refused.second))));
  }

  // Cuts the file at each length short of the whole, so that a block's header, content and
  // children are all broken off somewhere.
  const std::string whole = File(model + Palette());
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(VoxFile::Parse(whole.substr(0, length), "hut.vox"), DataError);
  }
}

}  // namespace
}  // namespace Testing
