#pragma once

#include "core/prelude.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::Runtime::UI {

/// One level in the row that shows the way through a stage.
class StateNode final : public Component {
 public:
  enum class State { Default, Passed };

  struct Parts {
    Ref<SceneObject> passState;
    Ref<SceneObject> arrow;  ///< Marks the current level.
    Ref<SceneObject> bossState;
  };

  explicit StateNode(Parts parts) : parts(parts) {}

  void SetupFor(State state, bool isCurrent, bool isBoss) const {
    parts.passState->SetActive(state == State::Passed);
    parts.arrow->SetActive(isCurrent);
    parts.bossState->SetActive(isBoss);
  }

 private:
  Parts parts;
};

}  // namespace Brokkel::Runtime::UI
