/*
 * Draws a voxel model as a small anti-aliased picture and packs it as PNG. RenderIcon builds a
 * Canvas, whose constructor does the drawing: it aims the projection, fits it to the model, then
 * rasterises the faces that are turned to the eye and open to air. Pixel averages the stored
 * samples afterwards and adds the outline as it reads. The constructor's order matters, since
 * fitting measures with the aimed projection and drawing needs the scaled one.
 */
#include "content/voxels/icon.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <glm/glm.hpp>
#include <stb_image_write.h>

namespace Content {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr int kSamples = 3;  ///< Along each side of a pixel.
constexpr int kOutline = 6;  ///< Samples.
constexpr float kFarAway = std::numeric_limits<float>::max();
constexpr vec3 kOutlineColour(0.13f, 0.14f, 0.27f);
constexpr vec3 kSunlight(0.42f, 0.37f, 0.26f);
constexpr vec3 kSkylight(0.70f, 0.73f, 0.83f);

vec3 ToRgb(Colour colour) {
  const auto bits = static_cast<std::uint32_t>(colour);
  return vec3(bits >> 16, (bits >> 8) & 255, bits & 255) / 255.0f;
}

/// An orthographic, depth-buffered picture of one model, several samples to the pixel.
class Canvas {
 public:
  Canvas(const Grid& grid, const IconView& view)
      : grid(grid), side(view.size * kSamples), colours(side * side), depths(side * side, kFarAway) {
    Aim(glm::radians(view.yaw), glm::radians(view.pitch));
    Frame();
    grid.ForEachSolid([this](Cell cell) {
      // Skipping faces that are nearly edge-on is more than a saving: DrawFace inverts the face's
      // projection, which has no inverse when seen edge-on.
      for (const Cell normal : kNeighbours)
        if (glm::dot(vec3(normal), toEye) > 0.01f && !this->grid.IsSolid(cell + normal))
          DrawFace(cell, normal);
    });
  }

  /// Premultiplied by its coverage.
  vec4 Pixel(int x, int y) const {
    vec4 sum(0);
    ForEachCell({x * kSamples, y * kSamples, 0}, {(x + 1) * kSamples - 1, (y + 1) * kSamples - 1, 0},
                [&](Cell at) {
                  if (IsCovered(at.x, at.y))
                    sum += vec4(colours[at.y * side + at.x], 1);
                  else if (IsOnOutline(at.x, at.y))
                    sum += vec4(kOutlineColour, 1);
                });
    return sum / static_cast<float>(kSamples * kSamples);
  }

 private:
  void Aim(float yaw, float pitch) {
    toEye = vec3(glm::sin(yaw) * glm::cos(pitch), -glm::cos(yaw) * glm::cos(pitch), glm::sin(pitch));
    const vec3 right(glm::cos(yaw), glm::sin(yaw), 0);
    // The rows are screen right, screen down and distance from the eye. At yaw and pitch 0 the
    // cross product is (0, 0, -1), so image rows run downwards, and a smaller depth is nearer.
    projection = glm::transpose(glm::mat3(right, glm::cross(right, toEye), -toEye));
    toSun = glm::normalize(toEye - right * 0.75f + vec3(0, 0, 0.6f));
  }

  void Frame() {
    vec3 low(kFarAway);
    vec3 high(-kFarAway);
    grid.ForEachSolid([&](Cell cell) {
      const vec3 centre = projection * (vec3(cell) + 0.5f);
      // Half the diagonal of a unit cell is about 0.87, so 0.9 covers it however it is turned.
      low = glm::min(low, centre - 0.9f);
      high = glm::max(high, centre + 0.9f);
    });
    // Leaves two outline widths free on each side: a 256-pixel icon has 768 samples, of which the
    // model spans 744. The margin holds the outline and keeps DrawFace, which doesn't check
    // bounds, inside the buffers.
    const float scale = static_cast<float>(side - 4 * kOutline) / std::max(high.x - low.x, high.y - low.y);
    projection *= scale;
    offset = vec3(static_cast<float>(side) / 2) - (low + high) / 2.0f * scale;
  }

  vec3 Light(Cell open, Cell normal) const {
    // Steps one cell's length at a time towards the sun. The floor matters at the edge, since a
    // plain cast would turn -0.5 into cell 0.
    for (vec3 at = vec3(open) + 0.5f; grid.Contains(Cell(glm::floor(at))); at += toSun)
      if (grid.IsSolid(Cell(at))) return kSkylight;
    return kSkylight + kSunlight * std::max(glm::dot(vec3(normal), toSun) * 1.25f, 0.0f);
  }

  /// How much light reaches the corner of a face that lies towards `u` and `v`.
  float Openness(Cell open, Cell u, Cell v) const {
    // Zero to three blockers give 1, 0.91, 0.82 or 0.73, which darkens creases.
    const int blockers = grid.IsSolid(open + u) + grid.IsSolid(open + v) + grid.IsSolid(open + u + v);
    return 1 - 0.09f * static_cast<float>(blockers);
  }

  void DrawFace(Cell cell, Cell normal) {
    const Cell open = cell + normal;
    // Shifts the axes cyclically: for the normal (0, -1, 0), `u` is (0, 0, 1) and `v` is (1, 0,
    // 0), both lying in the face.
    const Cell u = glm::abs(Cell(normal.z, normal.x, normal.y));
    const Cell v(u.z, u.x, u.y);
    const vec3 lit = ToRgb(grid.At(cell)) * Light(open, normal);
    const vec2 left(Openness(open, -u, -v), Openness(open, -u, v));
    const vec2 right(Openness(open, u, -v), Openness(open, u, v));

    const vec3 centre = projection * (vec3(cell + open + 1) / 2.0f) + offset;
    const vec3 alongU = projection * vec3(u);
    const vec3 alongV = projection * vec3(v);
    const glm::mat2 toFace = glm::inverse(glm::mat2(vec2(alongU), vec2(alongV)));
    const vec2 reach = vec2(glm::abs(alongU) + glm::abs(alongV)) / 2.0f;
    ForEachCell(Cell(vec2(centre) - reach, 0), Cell(vec2(centre) + reach, 0), [&](Cell at) {
      const vec2 uv = toFace * (vec2(at) + 0.5f - vec2(centre));
      const float depth = centre.z + alongU.z * uv.x + alongV.z * uv.y;
      const int index = at.y * side + at.x;
      // The extra 0.001 closes hairline gaps between adjoining faces. At equal depth the face
      // drawn first stays.
      if (std::max(std::abs(uv.x), std::abs(uv.y)) > 0.501f || depth >= depths[index]) return;
      const vec2 edge = glm::mix(left, right, uv.x + 0.5f);
      depths[index] = depth;
      colours[index] = glm::min(lit * glm::mix(edge.x, edge.y, uv.y + 0.5f), 1.0f);
    });
  }

  bool IsCovered(int x, int y) const {
    return x >= 0 && y >= 0 && x < side && y < side && depths[y * side + x] < kFarAway;
  }

  // Probes eight directions at 2, 4 and 6 samples. Diagonal steps shrink to 1, 3 and 4, as 4 both
  // ways is already about 5.7 samples away, which keeps the width even.
  bool IsOnOutline(int x, int y) const {
    for (int far = 2; far <= kOutline; far += 2) {
      const int slant = far * 3 / 4;
      for (const int sign : {-1, 1})
        if (IsCovered(x + sign * far, y) || IsCovered(x, y + sign * far) ||
            IsCovered(x + sign * slant, y + slant) || IsCovered(x + sign * slant, y - slant))
          return true;
    }
    return false;
  }

  const Grid& grid;
  // Must stay declared before `colours` and `depths`, which take their sizes from it, because
  // members initialise in declaration order.
  int side;
  std::vector<vec3> colours;
  std::vector<float> depths;
  vec3 toEye{}, toSun{}, offset{};
  glm::mat3 projection{};
};

}  // namespace

Icon RenderIcon(const Grid& grid, const IconView& view) {
  const Canvas canvas(grid, view);
  Icon icon{view.size, {}};
  ForEachCell(Cell(0), {view.size - 1, view.size - 1, 0}, [&](Cell at) {
    const vec4 pixel = canvas.Pixel(at.x, at.y);
    // Clear pixels take the outline's colour, so that filtering leaves no fringe.
    const vec4 straight(pixel.a > 0 ? vec3(pixel) / pixel.a : kOutlineColour, pixel.a);
    for (int channel = 0; channel < 4; ++channel)
      icon.rgba.push_back(static_cast<std::uint8_t>(glm::round(straight[channel] * 255)));
  });
  return icon;
}

std::string EncodePng(const Icon& icon) {
  std::string png;
  const auto append = [](void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
  };
  if (stbi_write_png_to_func(append, &png, icon.size, icon.size, 4, icon.rgba.data(), 0) == 0)
    throw std::runtime_error("could not encode an icon");
  return png;
}

}  // namespace Content
