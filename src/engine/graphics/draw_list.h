#pragma once

#include <array>
#include <span>
#include <variant>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace Engine {

/// What one camera sees in one frame: all that the renderer knows of the scene. It borrows what it points at.
struct DrawList {
  struct Model {
    const Mesh* mesh;
    const Material* material;
    Mat4 localToWorld;
  };

  /// A small lit cube. Many are drawn in one call.
  struct Cube {
    Vec3 centre;
    float size;
    Quat rotation;
    Color32 color;
  };

  struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;  ///< Multiplies the texture.
  };
  /// Bottom left, top left, top right, bottom right. Seen from both sides.
  using Quad = std::array<SpriteVertex, 4>;

  enum class Blend { Alpha, Additive };

  /// A run of `quads` that is drawn unlit and blended, hidden by nearer solids and hiding nothing itself.
  struct SpriteBatch {
    const Texture* texture;  ///< Null is white.
    Blend blend;
    size_t first;
    size_t count;
  };

  /// Joins the last batch if it can.
  void AddQuad(const Quad& quad, const Texture* texture, Blend blend = Blend::Alpha);
  void Clear();

  std::vector<Model> solids;  ///< Drawn first, in any order.
  std::vector<Cube> cubes;

  /// Drawn last, each over those before it. A model in here has the depth buffer to itself, which lets one
  /// stand among the widgets.
  std::vector<std::variant<SpriteBatch, Model>> layered;
  std::vector<Quad> quads;
};

}  // namespace Engine
