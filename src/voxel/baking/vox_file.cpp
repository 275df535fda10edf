/*
 * Parses a .vox file into one model's voxels and palette, and throws an error naming the file as
 * soon as something doesn't fit. FindBlocks checks the header and picks out the size, voxel and
 * palette blocks; ReadSize and ReadVoxels then decode them, and Parse adds the colours. All
 * reading goes through Reader, which moves forward as it hands out bytes and checks that they are
 * there.
 */
#include "voxel/baking/vox_file.h"

#include <optional>
#include <string>

#include <fmt/core.h>

#include "engine/base/data_error.h"

namespace VOX {
namespace {

constexpr uint32_t kLongestSide = 256;
constexpr size_t kWordBytes = 4;

/// Hands out a stretch of the file from the front, and never more than is there.
class Reader {
 public:
  Reader(std::string_view bytes, const std::filesystem::path& file) : bytes(bytes), file(&file) {}

  bool AtEnd() const { return bytes.empty(); }

  std::string_view Take(uint64_t count) {
    if (count > bytes.size()) Fail("is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
  }

  // Moves this reader past the stretch and returns one that can't read beyond it.
  Reader Section(uint64_t count) { return {Take(count), *file}; }

  std::array<uint8_t, kWordBytes> FourBytes() {
    const std::string_view word = Take(kWordBytes);
    return {uint8_t(word[0]), uint8_t(word[1]), uint8_t(word[2]), uint8_t(word[3])};
  }

  uint32_t Word() {
    const auto [a, b, c, d] = FourBytes();
    // The lowest byte comes first: 0, 1, 0, 0 is 256. The last byte is cast because it could
    // otherwise be shifted into the sign bit of an int.
    return a | b << 8 | c << 16 | uint32_t(d) << 24;
  }

  [[noreturn]] void Fail(const std::string& problem) const { throw DataError(*file, problem); }

 private:
  std::string_view bytes;
  // A pointer and not a reference, so that readers can be assigned, as FindBlocks does. The path
  // must outlive them.
  const std::filesystem::path* file;
};

/// What the format calls a chunk.
struct Block {
  std::string_view id;
  Reader content;
  Reader children;
};

Block ReadBlock(Reader& reader) {
  const std::string_view id = reader.Take(kWordBytes);
  const uint32_t contentBytes = reader.Word();
  const uint32_t childrenBytes = reader.Word();
  // Initialisers in braces run from left to right, so the content is taken before the children
  // that follow it.
  return {id, reader.Section(contentBytes), reader.Section(childrenBytes)};
}

/// The blocks that make a model. Scene graphs, materials and whatever else editors add are skipped.
struct ModelBlocks {
  std::optional<Reader> size;
  std::optional<Reader> voxels;
  std::optional<Reader> palette;
};

ModelBlocks FindBlocks(Reader file) {
  if (file.AtEnd()) file.Fail("is empty");
  if (file.Take(kWordBytes) != "VOX ") file.Fail("is not a .vox file");
  if (const uint32_t version = file.Word(); version != 150 && version != 200) {
    file.Fail(fmt::format("has version {}, expected 150 or 200", version));
  }
  Block main = ReadBlock(file);
  if (main.id != "MAIN") file.Fail("has no MAIN chunk");

  ModelBlocks found;
  while (!main.children.AtEnd()) {
    const Block block = ReadBlock(main.children);
    // If there are several palettes, the last one counts. A second size or voxel block is an error
    // instead.
    if (block.id == "RGBA") found.palette = block.content;
    if (block.id != "SIZE" && block.id != "XYZI") continue;
    std::optional<Reader>& place = block.id == "SIZE" ? found.size : found.voxels;
    if (place) file.Fail("holds more than one model");
    place = block.content;
  }
  if (!found.size || !found.voxels) file.Fail("holds no model");
  if (!found.palette) file.Fail("has no palette");
  return found;
}

/// On the file's axes.
Int3 ReadSize(Reader reader) {
  Int3 size;
  for (int axis = 0; axis < 3; ++axis) {
    const uint32_t side = reader.Word();
    // With sides of at most 256, each coordinate from 0 to 255 fits the single byte it is stored
    // in.
    if (side > kLongestSide)
      reader.Fail(fmt::format("is {} voxels long, expected at most {}", side, kLongestSide));
    size[axis] = int(side);
  }
  return size;
}

std::vector<VoxFile::Entry> ReadVoxels(Reader reader, Int3 size) {
  const uint32_t count = reader.Word();
  // Widened first, because a count of 2^30 times 4 would wrap to 0 in 32 bits. Taking the section
  // before reserving also means that a false count fails here and does not ask for memory.
  Reader entries = reader.Section(uint64_t(count) * kWordBytes);

  std::vector<VoxFile::Entry> voxels;
  voxels.reserve(count);
  while (!entries.AtEnd()) {
    const auto [x, y, z, color] = entries.FourBytes();
    // Compared on the file's axes, before y and z change places below.
    if (x >= size.x || y >= size.y || z >= size.z) {
      reader.Fail(fmt::format("has a voxel at ({}, {}, {}), outside its size", x, y, z));
    }
    // The file counts colours from 1, and 0 is air.
    if (color != 0) voxels.push_back({x, z, y, uint8_t(color - 1)});
  }
  // Also reached when entries were listed but all of them were air.
  if (voxels.empty()) reader.Fail("has no voxels");
  return voxels;
}

}  // namespace

VoxFile VoxFile::Parse(std::string_view bytes, const std::filesystem::path& name) {
  ModelBlocks blocks = FindBlocks({bytes, name});

  VoxFile file{.voxels = ReadVoxels(*blocks.voxels, ReadSize(*blocks.size))};
  // Takes 256 colours of four bytes, so a palette block under 1024 bytes fails as cut short. Alpha
  // is dropped.
  for (Color32& color : file.palette) {
    const auto [r, g, b, alpha] = blocks.palette->FourBytes();
    color = {r, g, b};
  }
  return file;
}

}  // namespace VOX
