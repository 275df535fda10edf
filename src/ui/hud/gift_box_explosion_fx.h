#pragma once

#include "core/implements.h"
#include "core/interfaces/screens.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/label.h"

namespace Brokkel::Runtime::UI {

/// Shows the gold won, where the gift box was hit. It fades for good: a level has one box. Needs a GameUI
/// above it.
class GiftBoxExplosionFX final : public Component, public IGoldPopup {
 public:
  using Interfaces = Implements<IGoldPopup>;

  struct Parts {
    Ref<Label> amountTxt;
    Ref<AlphaGroup> canvasGroup;
  };

  explicit GiftBoxExplosionFX(Parts parts) : parts(parts) {}

  void Show(int amount, Vec2 screenPos) override;

 private:
  Parts parts;
};

}  // namespace Brokkel::Runtime::UI
