#pragma once

#include "core/prelude.h"
#include "engine/graphics/virtual_camera.h"

namespace Brokkel::App {

/// Fits a level's cameras, scenery and last blast to its building, whatever its size and the screen's shape.
/// It must be created after the level has been spawned.
class Framing final : public Component {
 public:
  /// Marks the building, with the bounds that it starts with.
  class Subject final : public Component {
   public:
    explicit Subject(const Bounds& bounds) : bounds(bounds) {}

    const Bounds bounds;
  };

  struct Parts {
    Ref<SceneObject> level;  ///< The parent of the building and the map.
    Ref<VirtualCamera> previewCamera;
    Ref<VirtualCamera> gameplayCamera;
    Ref<SceneObject> finale;  ///< Made for a building one unit across.
  };

  /// The lens that the distances are worked out for, in degrees.
  static constexpr float kFieldOfView = 44;

  explicit Framing(Parts parts) : parts(parts) {}

 private:
  void OnCreate() override;
  void Fit(const Bounds& building) const;

  Parts parts;
};

}  // namespace Brokkel::App
