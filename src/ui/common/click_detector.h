#pragma once

#include "core/prelude.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Brokkel::Runtime::UI {

/// Reports a quick, still tap on its object's collider, as the main camera sees it.
class ClickDetector final : public Component {
 public:
  Event<> clickEvent;

 private:
  void OnUpdate() override;
  void OnDisable() override { held = false; }

  bool IsUnderPointer() const;
  void Press();
  void Release();

  bool held = false;
  Vec2 clickPos{0};      ///< Pixels. Of the last press that no widget was in the way of.
  double clickTime = 0;  ///< Of that press, in game time.
};

}  // namespace Brokkel::Runtime::UI
