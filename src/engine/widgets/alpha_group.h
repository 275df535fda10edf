#pragma once

#include <algorithm>

#include "engine/scene/component.h"

namespace Engine {

/// Fades its object's widgets and all below it together. A faded group still catches the pointer, unless it
/// is told not to block rays.
class AlphaGroup final : public Component {
 public:
  explicit AlphaGroup(float alpha = 1, bool blocksRays = true) : alpha(alpha), blocksRays(blocksRays) {}

  float Alpha() const { return alpha; }
  void SetAlpha(float newAlpha) { alpha = std::clamp(newAlpha, 0.0f, 1.0f); }

  bool BlocksRays() const { return blocksRays; }
  void SetBlocksRays(bool blocks) { blocksRays = blocks; }

 private:
  float alpha;
  bool blocksRays;
};

}  // namespace Engine
