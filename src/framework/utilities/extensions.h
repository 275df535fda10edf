#pragma once

#include "core/prelude.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::Extensions {

/// With `isSetChild`, all of its descendants too.
inline void SetLayersRecursively(SceneObject& gameObject, int layer, bool isSetChild) {
  gameObject.SetLayer(layer);
  if (!isSetChild) return;
  for (const auto& child : gameObject.Children()) SetLayersRecursively(*child, layer, true);
}

}  // namespace Brokkel::Extensions
