#pragma once

#include "core/prelude.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::Runtime {

/// Wipes its object's trail when that is parked, so that the next shot doesn't streak in from the last one's
/// end.
class TrailPlugin final : public Component {
 private:
  void OnCreate() override { trailRenderer = Object().Get<TrailRenderer>(); }
  void OnDisable() override { trailRenderer->Clear(); }

  Ref<TrailRenderer> trailRenderer;
};

}  // namespace Brokkel::Runtime
