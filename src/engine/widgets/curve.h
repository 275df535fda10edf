#pragma once

#include <initializer_list>
#include <vector>

#include "engine/timing/ease.h"

namespace Engine {

/// A value over time, through keys in rising order of time. Outside them it holds the nearest key's value.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine;  ///< How it is reached from the key before.
  };

  /// Zero throughout.
  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys(keys) {}

  float Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

 private:
  std::vector<Key> keys;
};

}  // namespace Engine
