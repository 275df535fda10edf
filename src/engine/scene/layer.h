#pragma once

#include <cstdint>

namespace Engine {

/// An object's layer, 0 to 31, decides which cameras draw it and which queries find it. The engine names two;
/// the others are the game's.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;

/// Bit n stands for layer n.
using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask(0);

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask(1) << layers) | ...);
}

}  // namespace Engine
