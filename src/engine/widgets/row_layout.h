#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Keeps its object's active children side by side, centred in its rectangle. Where they don't fit, they move
/// closer together. It catches up late in every frame.
class RowLayout final : public Component {
 public:
  /// `spacing` is the gap between neighbours, in units.
  explicit RowLayout(float spacing = 0) : spacing(spacing) {}

  /// For one who needs the children's places before then.
  void Arrange();

 private:
  void OnEnable() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }

  float spacing;
};

}  // namespace Engine
