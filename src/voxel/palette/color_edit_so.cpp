/*
 * Builds a palette of evenly spaced colours, lays it out row by row in a texture, and turns a
 * wanted colour into the uv of its nearest entry. GeneratePNG writes the palette as a picture and
 * as a JSON cache, from which OnEnable can restore it. A colour's index and the texture width
 * alone decide its texel, so lookups need the same order and width as the picture.
 */
#include "voxel/palette/color_edit_so.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/resources/data_node.h"

using namespace Engine;

namespace {

/// More steps than a byte has values would only repeat colours.
constexpr int kMostSteps = 256;

void Require(bool holds, const char* problem) {
  if (!holds) throw std::invalid_argument(problem);
}

void RequireColors(std::span<const Color> palette) {
  Require(!palette.empty(), "The palette is empty");
}

Int2 TextureSize(std::span<const Color> colors, int width) {
  RequireColors(colors);
  Require(width >= 1, "The palette texture must be at least 1 texel wide");
  // Rounded up to make room for a last row that is partly filled: 97336 colours at width 512 take
  // (97336 + 511) / 512 = 191 rows.
  return {width, (colors.size() + width - 1) / width};
}

std::string ToJson(const ColorPaletteData& data) {
  std::vector<std::string> entries;
  entries.reserve(data.colors.size());
  for (const ColorData& c : data.colors) {
    entries.push_back(fmt::format(R"({{"r":{},"g":{},"b":{},"a":{}}})", double(c.r), double(c.g), double(c.b),
                                  double(c.a)));
  }
  return fmt::format(R"({{"colors":[{}]}})", fmt::join(entries, ","));
}

}  // namespace

ColorEditSO::ColorEditSO(const std::filesystem::path& dataFolder, Settings settings)
    : settings(std::move(settings)),
      texturePath(dataFolder.string() + "/ColorPalette.png"),
      jsonPath(dataFolder / "ColorPaletteCache.json") {}

// Without a cache file the palette stays empty, and GetUVForColor throws until GeneratePNG has
// run.
void ColorEditSO::OnEnable() {
  if (palette.empty()) palette = LoadPaletteFromJSON(jsonPath).value_or(Palette());
}

void ColorEditSO::GeneratePNG() {
  palette = GenerateColorPalette(settings.stepsPerChannel);
  Log::Info("Generated palette with {0} colors.", palette.size());

  // The picture is written before the cache, so if this throws, the cache on disk is still the
  // previous one, though the palette in memory is new.
  SaveTextureToPNG(*GeneratePaletteTexture(palette, settings.textureWidth), texturePath);
  Log::Info("Palette texture saved to ColorPalette.png");

  SavePaletteToJSON(palette, jsonPath);
}

Vec2 ColorEditSO::GetUVForColor(Color targetColor) const {
  return GetUVForColor(targetColor, palette, settings.textureWidth);
}

Vec2 ColorEditSO::GetUVForColor(Color targetColor, std::span<const Color> palette, int textureWidth) {
  const Int2 size = TextureSize(palette, textureWidth);
  const size_t index = std::ranges::find(palette, FindNearestColor(targetColor, palette)) - palette.begin();
  if (index == palette.size()) {
    Log::Warning("Color not found in palette.");
    return {0, 0};
  }
  const Int2 texel(index % size.x, index / size.x);
  // Half a texel is added to reach the centre: at 512 by 191, index 513 is texel (1, 1) and gives
  // (1.5 / 512, 1.5 / 191).
  return (Vec2(texel) + 0.5f) / Vec2(size);
}

ColorEditSO::Palette ColorEditSO::GenerateColorPalette(int steps) {
  Require(steps >= 2 && steps <= kMostSteps, "A palette needs from 2 to 256 steps a channel");
  // Both ends are included, so 46 steps lie 1/45 apart; a single step would divide by zero.
  const auto level = [steps](int step) { return float(step) / float(steps - 1); };

  Palette colors;
  for (int r = 0; r < steps; ++r) {
    for (int g = 0; g < steps; ++g) {
      // The colour lands at index (r * steps + g) * steps + b: with 46 steps, levels 1, 2, 3 give
      // 2211.
      for (int b = 0; b < steps; ++b) colors.push_back({level(r), level(g), level(b), 1});
    }
  }
  return colors;
}

std::unique_ptr<Texture> ColorEditSO::GeneratePaletteTexture(std::span<const Color> colors, int width) {
  auto texture = std::make_unique<Texture>(TextureSize(colors, width), Texture::Filter::Point);
  // Texels after the last colour aren't written here: 456 of them for 97336 colours at width 512.
  std::ranges::transform(colors, texture->EditPixels().begin(), &Color::ToBytes);
  return texture;
}

void ColorEditSO::SaveTextureToPNG(const Texture& texture, const std::filesystem::path& path) {
  // Encoded in memory first, so a failure here throws before the file is touched.
  const std::string bytes = EncodePng(texture);
  if (bytes.empty()) throw std::runtime_error(path.string() + ": the picture could not be encoded");
  WriteFile(path, bytes);
}

void ColorEditSO::SavePaletteToJSON(std::span<const Color> colors, const std::filesystem::path& path) {
  WriteFile(path, ToJson({std::vector<ColorData>(colors.begin(), colors.end())}));
}

std::optional<ColorEditSO::Palette> ColorEditSO::LoadPaletteFromJSON(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) return std::nullopt;
  Palette colors;
  for (const DataNode& entry : DataNode::Load(path)["colors"].Items()) {
    colors.push_back({entry["r"].Float(), entry["g"].Float(), entry["b"].Float(), entry["a"].Float()});
  }
  return colors;
}

Color ColorEditSO::FindNearestColor(Color target, std::span<const Color> palette) {
  RequireColors(palette);
  Color nearest = palette.front();
  float smallest = std::numeric_limits<float>::max();
  for (const Color color : palette) {
    // If the target has a NaN channel, no distance compares as smaller and the first entry is
    // returned.
    if (const float distance = ColorDistance(target, color); distance < smallest) {
      smallest = distance;
      nearest = color;
    }
  }
  return nearest;
}

float ColorEditSO::ColorDistance(Color a, Color b) {
  // Distances are only compared with each other, so the square root can be left out.
  const Vec3 difference(a.r - b.r, a.g - b.g, a.b - b.b);
  return glm::dot(difference, difference);
}
