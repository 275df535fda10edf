#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

namespace Brokkel::Runtime {

/// Marks a ray target that turns the camera while it is held.
class CameraControlButton final : public Component {
 public:
  explicit CameraControlButton(Direction direction) : direction(direction) {}

  Direction GetDirection() const { return direction; }

 private:
  Direction direction;
};

}  // namespace Brokkel::Runtime
