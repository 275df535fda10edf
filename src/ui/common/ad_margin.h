#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace Brokkel::Runtime::UI {

/// Keeps its object's rectangle over all of the canvas but a strip at the bottom, which is left to
/// advertisements. Those are measured in dp, so the strip's share of the canvas depends on the screen.
class AdMargin final : public Component {
 public:
  static constexpr float kBannerDp = 50;
  static constexpr float kMrecDp = 250;

  explicit AdMargin(float heightDp) : heightDp(heightDp) {}

 private:
  /// Early, so that a window that wakes with it finds its widgets in place.
  int ExecutionOrder() const override { return -1; }
  void OnCreate() override;

  void Apply() const;

  float heightDp;
};

}  // namespace Brokkel::Runtime::UI
