#pragma once

#include <array>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/render/device_copies.h"
#include "engine/render/program.h"
#include "engine/render/view.h"

namespace Engine::Render {

/// How far the sun's light gets. It is drawn again only when something in it has changed.
class ShadowMap {
 public:
  struct Settings {
    int size = 1024;        ///< Texels each way.
    float minInterval = 0;  ///< Real seconds from one drawing to the next.
  };

  ShadowMap(const std::filesystem::path& shaders, DeviceMeshes& meshes, Settings settings);

  /// May leave its own framebuffer bound.
  void Update(std::span<const DrawList::Model> models, const Bounds& volume, Vec3 sunDirection);

  /// Tells the view where to look shadows up.
  void ApplyTo(View& view) const;

 private:
  struct Caster {
    const Mesh* mesh;
    Watch lifetime;
    uint32_t version;
    Mat4 localToClip;

    bool operator==(const Caster&) const = default;
  };

  void Draw();

  Settings settings;
  DeviceMeshes& meshes;
  /// For triangles, and for quads.
  struct Variant {
    Variant(const std::filesystem::path& shaders, bool quads);

    Program program;
    GLint localToClip = program.Uniform("localToClip");
    GLint cellSize = program.Uniform("cellSize");
  };

  std::array<Variant, 2> variants;
  Gl::Texture depth;
  Gl::Framebuffer target;

  Mat4 worldToClip{1};
  std::vector<Caster> casters;
  double drawnAt = 0;
};

}  // namespace Engine::Render
