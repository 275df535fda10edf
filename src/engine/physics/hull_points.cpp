#include "engine/physics/hull_points.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "engine/graphics/grid_quad.h"

namespace Engine {
namespace {

constexpr int kSpan = 32;  ///< A quad's far corner is at most 31 cells from the grid's origin on each axis.
constexpr int kMostInALayer = 2 * kSpan;  ///< Once only the ends of rows are left.

uint32_t LowestBit(uint32_t word) {
  return word & (~word + 1);
}

/// The corners of one layer of the grid, in order of their first coordinate and then their second, each
/// with the bit that holds it.
class Layer {
 public:
  void Add(std::array<int, 2> place, uint32_t& word, uint32_t bit) {
    places[size_t(count)] = place;
    words[size_t(count)] = &word;
    bits[size_t(count++)] = bit;
  }
  /// The corners of a row along the second coordinate.
  void AddRow(int first, uint32_t& word) {
    for (uint32_t row = word; row != 0; row &= row - 1)
      Add({first, std::countr_zero(row)}, word, LowestBit(row));
  }

  /// Clears the bits of the corners that are no corners of the layer's hull, and starts a new layer. The
  /// hull is a lower and an upper chain, each left where a corner doesn't turn it further.
  void KeepOutline() {
    uint64_t kept = 0;
    for (const bool lower : {true, false}) {
      int length = 0;
      for (int k = 0; k < count; ++k) {
        const int i = lower ? k : count - 1 - k;
        while (length >= 2 && !Turns(chain[size_t(length - 2)], chain[size_t(length - 1)], i)) --length;
        chain[size_t(length++)] = i;
      }
      for (int k = 0; k < length; ++k) kept |= uint64_t(1) << chain[size_t(k)];
    }
    for (int i = 0; i < count; ++i) {
      if ((kept >> i & 1) == 0) *words[size_t(i)] &= ~bits[size_t(i)];
    }
    count = 0;
  }

 private:
  bool Turns(int a, int b, int c) const {
    const auto [a0, a1] = places[size_t(a)];
    const auto [b0, b1] = places[size_t(b)];
    const auto [c0, c1] = places[size_t(c)];
    return (b0 - a0) * (c1 - a1) - (b1 - a1) * (c0 - a0) > 0;
  }

  std::array<std::array<int, 2>, kMostInALayer> places;
  std::array<uint32_t*, kMostInALayer> words;
  std::array<uint32_t, kMostInALayer> bits;
  std::array<int, kMostInALayer> chain;
  int count = 0;
};

/// A set of corners of the grid, as one word of bits along x for each place on y and z. A corner that lies
/// between two others of the set is no corner of their hull; in one word, or across words, such corners are
/// found by a few operations on words.
class CornerSet {
 public:
  explicit CornerSet(std::span<const GridQuad> quads) {
    for (const GridQuad quad : quads) {
      const Detail::Shape& shape = Detail::kShapes[size_t(quad.GetFace())];
      const Int3 low = quad.Cell() + shape.lift;
      const Int3 across = shape.across * quad.Width();
      const Int3 along = shape.along * quad.Length();
      const Int3 high = low + across + along;
      Add(low);
      Add(low + across);
      Add(low + along);
      Add(high);
      least = glm::min(least, low);
      most = glm::max(most, high);
    }
  }

  /// Keeps the corners that end their rows along all three axes.
  void KeepRowEnds() {
    for (int y = least.y; y <= most.y; ++y) {
      for (int z = least.z; z <= most.z; ++z) {
        const uint32_t row = At(y, z);
        ends[Index(y, z)] = row == 0 ? 0 : LowestBit(row) | uint32_t(1) << (31 - std::countl_zero(row));
      }
    }
    // Along y and z the first and last corner of each line are the bits that no word before or after it
    // along that axis has.
    for (int z = least.z; z <= most.z; ++z) KeepFirstAndLast(Index(least.y, z), Index(most.y, z), kSpan);
    for (int y = least.y; y <= most.y; ++y) KeepFirstAndLast(Index(y, least.z), Index(y, most.z), 1);
    for (int y = least.y; y <= most.y; ++y) {
      for (int z = least.z; z <= most.z; ++z) At(y, z) &= ends[Index(y, z)];
    }
  }

  /// Keeps the corners that are corners of the outline of their layer across each axis. Each layer's
  /// outline is found among the corners that the layers before have left, which still hold every corner of
  /// the whole set's hull.
  void KeepOutlines() {
    Layer layer;
    for (int y = least.y; y <= most.y; ++y) {
      for (int z = least.z; z <= most.z; ++z) layer.AddRow(z, At(y, z));
      layer.KeepOutline();
    }
    for (int z = least.z; z <= most.z; ++z) {
      for (int y = least.y; y <= most.y; ++y) layer.AddRow(y, At(y, z));
      layer.KeepOutline();
    }
    // Across x the layers are read from the corners turned to have their bits along z.
    std::array<uint32_t, kSpan * kSpan> turned{};
    for (int y = least.y; y <= most.y; ++y) {
      for (int z = least.z; z <= most.z; ++z) {
        for (uint32_t row = At(y, z); row != 0; row &= row - 1)
          turned[Index(std::countr_zero(row), y)] |= uint32_t(1) << z;
      }
    }
    for (int x = least.x; x <= most.x; ++x) {
      for (int y = least.y; y <= most.y; ++y) {
        for (uint32_t row = turned[Index(x, y)]; row != 0; row &= row - 1)
          layer.Add({y, std::countr_zero(row)}, At(y, std::countr_zero(row)), uint32_t(1) << x);
      }
      layer.KeepOutline();
    }
  }

  /// In order of y, then z, then x.
  std::vector<Vec3> Points(float cellSize) const {
    std::vector<Vec3> points;
    for (int y = least.y; y <= most.y; ++y) {
      for (int z = least.z; z <= most.z; ++z) {
        for (uint32_t row = words[Index(y, z)]; row != 0; row &= row - 1)
          points.push_back(Vec3(std::countr_zero(row), y, z) * cellSize);
      }
    }
    return points;
  }

 private:
  static size_t Index(int y, int z) { return size_t(y) * kSpan + size_t(z); }
  uint32_t& At(int y, int z) { return words[Index(y, z)]; }

  void Add(Int3 corner) { At(corner.y, corner.z) |= uint32_t(1) << corner.x; }

  /// Over the words from `first` to `last`, `stride` apart, marks in `ends` only the bits that end a line.
  void KeepFirstAndLast(size_t first, size_t last, size_t stride) {
    std::array<uint32_t, kSpan> isEnd{};
    uint32_t seen = 0;
    size_t step = 0;
    for (size_t i = first; i <= last; i += stride, ++step) {
      isEnd[step] = words[i] & ~seen;
      seen |= words[i];
    }
    seen = 0;
    for (size_t k = step; k-- > 0;) {
      const size_t i = first + k * stride;
      isEnd[k] |= words[i] & ~seen;
      seen |= words[i];
      ends[i] &= isEnd[k];
    }
  }

  std::array<uint32_t, kSpan * kSpan> words{};
  std::array<uint32_t, kSpan * kSpan> ends{};
  Int3 least{kSpan};
  Int3 most{-1};
};

}  // namespace

std::vector<Vec3> HullPoints(const MeshData& mesh) {
  if (mesh.quads.empty()) return mesh.positions;
  CornerSet corners(mesh.quads);
  corners.KeepRowEnds();
  corners.KeepOutlines();
  return corners.Points(mesh.cellSize);
}

}  // namespace Engine
