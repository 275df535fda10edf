#pragma once

#include <memory>

#include "engine/graphics/visual.h"

namespace Engine {

/// Draws an unlit, tinted picture centred on its object.
class SpriteRenderer final : public Visual {
 public:
  enum class Facing {
    Forward,  ///< Stands in the object's x-y plane.
    Up,       ///< Lies in the object's x-z plane.
    Camera,
  };

  struct Settings {
    std::shared_ptr<const Texture> texture;  ///< None is white.
    Color tint = kWhite;
    Vec2 size{1};  ///< In the object's own units.
    Facing facing = Facing::Forward;
    DrawList::Blend blend = DrawList::Blend::Alpha;
  };

  explicit SpriteRenderer(Settings settings) : settings(std::move(settings)) {}

  const Settings& GetSettings() const { return settings; }

  void Draw(const Camera& camera, DrawList& list) const override;

 private:
  Settings settings;
};

}  // namespace Engine
