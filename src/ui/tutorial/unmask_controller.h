#pragma once

#include "core/prelude.h"
#include "engine/widgets/widget_rect.h"

namespace Brokkel::Runtime::UI {

/// The spotlight. While its object is active, only what lies in its hole can be touched.
class UnmaskController final : public Component {
 public:
  struct Parts {
    Ref<WidgetRect> hole;
    Ref<SceneObject> blackDimed;  ///< Darkens all but the hole. Without it the screen is blocked unseen.
  };

  explicit UnmaskController(Parts parts) : parts(parts) {}

  /// Switches it on, with the hole at a world point. `size` is in canvas units.
  void Follow(Vec3 pos, Vec2 size) const {
    Object().SetActive(true);
    parts.hole->Object().SetPosition(pos);
    parts.hole->SetSize(size);
  }

  void Hide() const { Object().SetActive(false); }

  UnmaskController& SetBlackScreen(bool isBlack) {
    parts.blackDimed->SetActive(isBlack);
    return *this;
  }

 private:
  Parts parts;
};

}  // namespace Brokkel::Runtime::UI
