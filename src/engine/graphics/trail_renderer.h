#pragma once

#include <vector>

#include "engine/graphics/visual.h"

namespace Engine {

/// A ribbon, facing the camera, along the way that its object has just come.
class TrailRenderer final : public Visual {
 public:
  struct Settings {
    float seconds = 0.2f;  ///< How far back it reaches.
    float headWidth = 0.2f;
    float tailWidth = 0;
    Color headColor = kWhite;
    Color tailColor = kWhite.WithAlpha(0);
    std::shared_ptr<const Texture> texture;  ///< Its middle column is laid across the ribbon.
    DrawList::Blend blend = DrawList::Blend::Alpha;
  };

  explicit TrailRenderer(Settings settings) : settings(std::move(settings)) {}

  void Clear() { points.clear(); }

  void Draw(const Camera& camera, DrawList& list) const override;

 private:
  struct Point {
    Vec3 position;
    double time;
  };

  void OnLateUpdate() override;

  Settings settings;
  std::vector<Point> points;  ///< Oldest first.
};

}  // namespace Engine
