#pragma once

#include "engine/base/event.h"
#include "engine/widgets/pointer.h"

namespace Engine {

/// Turns a press and a release on its object into a click. It needs a ray target on the object or below it.
class Button final : public PointerHandler {
 public:
  Event<> OnClick;

 private:
  void OnPointerClick() override { OnClick.Raise(); }
};

}  // namespace Engine
