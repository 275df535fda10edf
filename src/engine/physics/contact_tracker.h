#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/physics/actor.h"

namespace Engine {

/// Finds the parties that touch after a step and didn't after the last one, and tells their bodies.
class ContactTracker {
 public:
  void Report(btDispatcher& dispatcher, const std::function<void()>& beforeHandlers);

 private:
  using Pair = std::pair<int, int>;

  std::vector<Pair> touching;  ///< Sorted.
  std::vector<Pair> touchedBefore;
};

}  // namespace Engine
