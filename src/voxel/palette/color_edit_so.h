#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"

/// One entry of the palette's JSON cache.
struct ColorData {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  ColorData() = default;
  explicit ColorData(Engine::Color color) : r(color.r), g(color.g), b(color.b), a(color.a) {}

  Engine::Color ToColor() const { return {r, g, b, a}; }
};

struct ColorPaletteData {
  std::vector<ColorData> colors;
};

/// An authoring asset for voxel bodies. It has no settings.
struct VoxelObjectEditSO {};

/// The authoring tool that makes a texture of evenly spaced colours for voxels to point into, and finds a
/// colour's place in it. Senseless arguments throw std::invalid_argument, failed writes std::system_error.
class ColorEditSO {
 public:
  using Color = Engine::Color;
  using Palette = std::vector<Color>;

  struct Settings {
    int stepsPerChannel = 46;
    int textureWidth = 512;  ///< Texels.
    std::shared_ptr<const Engine::Texture> texture;
    std::shared_ptr<const Engine::Material> sharedMat;
  };

  /// Its files go into `dataFolder`.
  ColorEditSO(const std::filesystem::path& dataFolder, Settings settings);

  /// Takes the palette from the cache, if it has none yet and there is one.
  void OnEnable();

  /// Makes the palette anew, and writes its picture and its cache.
  void GeneratePNG();

  const Palette& GetPalette() const { return palette; }

  /// The centre of the texel that holds the nearest colour.
  Engine::Vec2 GetUVForColor(Color targetColor) const;
  static Engine::Vec2 GetUVForColor(Color targetColor, std::span<const Color> palette, int textureWidth);

  /// steps³ colours: blue varies fastest, then green.
  static Palette GenerateColorPalette(int steps);
  static std::unique_ptr<Engine::Texture> GeneratePaletteTexture(std::span<const Color> colors, int width);

  static void SaveTextureToPNG(const Engine::Texture& texture, const std::filesystem::path& path);
  static void SavePaletteToJSON(std::span<const Color> colors, const std::filesystem::path& path);
  /// None if there is no such file. Throws DataError if it holds no palette.
  static std::optional<Palette> LoadPaletteFromJSON(const std::filesystem::path& path);

  /// Of several that are equally near, the first.
  static Color FindNearestColor(Color target, std::span<const Color> palette);
  /// Squared, and without alpha.
  static float ColorDistance(Color a, Color b);

 private:
  Settings settings;
  std::filesystem::path texturePath;
  std::filesystem::path jsonPath;
  Palette palette;
};
