#pragma once

#include "core/prelude.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::Runtime::UI {

/// `co_await UntilInactive(window)` waits for a window or an effect to close itself, or to be destroyed.
class UntilInactive final : public Condition {
 public:
  explicit UntilInactive(SceneObject& object) : object(object) {}

  bool KeepWaiting() const override { return object && object->IsActiveInHierarchy(); }

 private:
  Ref<SceneObject> object;
};

}  // namespace Brokkel::Runtime::UI
