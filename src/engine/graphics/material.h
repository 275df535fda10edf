#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "engine/base/color.h"
#include "engine/graphics/texture.h"

namespace Engine {

/// The id of a named shader property.
constexpr uint32_t PropertyId(std::string_view name) {
  uint32_t hash = 2166136261;
  for (const char letter : name) hash = (hash ^ uint8_t(letter)) * 16777619;
  return hash;
}

/// How a mesh's surface looks.
struct Material {
  std::shared_ptr<const Texture> mainTexture;  ///< None is white.
  Color tint = kWhite;
  bool lit = true;
  bool castsShadow = true;
  float cellSize = 0;  ///< Above 0, flat faces show a faint grid of cells this wide, in the mesh's own units.

  /// By PropertyId. "_UV" makes the whole mesh take its colour from that one point of the texture.
  std::map<uint32_t, Vec4> vectors;
};

}  // namespace Engine
