/*
 * Walks scene objects to set layers, delete children or start particles, matches names to
 * enumeration members, and draws weighted random indexes.
 */
#include "framework/utilities/extensions.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "engine/graphics/particle_system.h"

namespace Brokkel::Extensions {
namespace {

void PlayAllUnder(const SceneObject& object) {
  // An inactive object ends the walk for its whole branch.
  if (!object.IsActiveInHierarchy()) return;
  for (const auto& component : object.Components()) {
    if (auto* particles = dynamic_cast<ParticleSystem*>(component.get())) particles->Play();
  }
  for (const auto& child : object.Children()) PlayAllUnder(*child);
}

}  // namespace

void SetLayersRecursively(SceneObject& gameObject, int layer, bool isSetChild) {
  gameObject.SetLayer(layer);
  if (!isSetChild) return;
  for (const auto& child : gameObject.Children()) SetLayersRecursively(*child, layer, true);
}

void DeleteChildren(const SceneObject& parent) {
  for (const auto& child : parent.Children()) child->Destroy();
}

void PlayAll(const Component& parentPar) {
  PlayAllUnder(parentPar.Object());
}

size_t IndexOfName(std::string_view value, std::span<const std::string_view> names) {
  // The cast matters: std::tolower is undefined for negative values, which a plain char can hold.
  const auto lower = [](char letter) { return std::tolower(uint8_t(letter)); };
  for (size_t i = 0; i < names.size(); ++i) {
    if (std::ranges::equal(names[i], value, {}, lower, lower)) return i;
  }
  throw std::invalid_argument(fmt::format("\"{}\" names no member of the enumeration", value));
}

int GetIndexOfArrayRandom(int arrayLength) {
  const float draw = Random::Value();
  for (int i = arrayLength - 1; i > 0; --i) {
    // For three elements the divisor is 2 - 0.25 = 1.75. Index 2 takes draws above 1 - 0.25 / 1.75
    // = 6/7, index 1 those above 1 - 0.5 / 1.75 = 5/7, and index 0 the rest. A length of 1 skips
    // the loop.
    const float weight = std::ldexp(1.0f, -i) / (2 - std::ldexp(1.0f, 1 - arrayLength));
    if (draw > 1 - weight) return i;
  }
  return 0;
}

}  // namespace Brokkel::Extensions
