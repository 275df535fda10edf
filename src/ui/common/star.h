#pragma once

#include "core/prelude.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::Runtime::UI {

/// One star of a StarProgress.
class Star final : public Component {
 public:
  struct Parts {
    Ref<SceneObject> enableState;  ///< Shown while the star is filled.
  };

  explicit Star(Parts parts) : parts(parts) {}

  void Enable(bool isEnable) const { parts.enableState->SetActive(isEnable); }

 private:
  Parts parts;
};

}  // namespace Brokkel::Runtime::UI
