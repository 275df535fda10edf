#pragma once

#include <array>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/render/device_copies.h"
#include "engine/render/program.h"
#include "engine/render/view.h"

namespace Engine::Render {

/// Draws opaque meshes.
class ModelPass {
 public:
  ModelPass(const std::filesystem::path& shaders, DeviceMeshes& meshes, DeviceTextures& textures);

  void Draw(std::span<const DrawList::Model> models, const View& view, bool withShadows);

 private:
  /// The shader, with only the features that a material uses.
  struct Variant {
    Variant(const std::filesystem::path& shaders, int features);

    Program program;
    GLint localToWorld = program.Uniform("localToWorld");
    GLint cellSize = program.Uniform("cellSize");
    GLint tint = program.Uniform("tint");
    GLint uvTransform = program.Uniform("uvTransform");
    GLint cellsPerUnit = program.Uniform("cellsPerUnit");
  };

  struct Visible {
    const DrawList::Model* model;
    float distance;
  };

  /// Nearest first, so that what is hidden is never shaded.
  void FindVisible(std::span<const DrawList::Model> models, const View& view);
  const Variant& Use(const Material& material, bool withShadows, bool quads);

  DeviceMeshes& meshes;
  DeviceTextures& textures;
  std::array<Variant, 8> variants;  ///< By the sum of the features' bits: cells 1, shadows 2, quads 4.
  Texture white{{1, 1}, Texture::Filter::Point};
  std::vector<Visible> visible;
};

}  // namespace Engine::Render
