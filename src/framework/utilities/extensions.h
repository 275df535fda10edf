#pragma once

#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::Extensions {

// Objects

/// With `isSetChild`, all of its descendants too.
void SetLayersRecursively(SceneObject& gameObject, int layer, bool isSetChild);

/// They go at the end of the frame.
void DeleteChildren(const SceneObject& parent);

/// Starts every active particle system on the object of `parentPar` and under it.
void PlayAll(const Component& parentPar);

// Vectors

inline Vec2 ToV2(Vec3 v) {
  return {v.x, v.y};
}

inline Vec3 ToFlat(Vec3 v) {
  return {v.x, 0, v.z};
}

/// Rounds toward zero.
inline Int3 ToVector3Int(Vec3 v) {
  return Int3(v);
}

// Enumerations

/// The place of `value` among `names`, whatever its case. Throws std::invalid_argument if it has none.
size_t IndexOfName(std::string_view value, std::span<const std::string_view> names);

/// `names` are those of T's members from 0 up, such as kGunTypeNames.
template <class T>
T ToEnum(std::string_view value, std::span<const std::string_view> names) {
  return T(IndexOfName(value, names));
}

// Arrays

template <class T>
void RequireElement(const std::vector<T>& array) {
  if (array.empty()) throw std::invalid_argument("The array must have at least one element");
}

template <class T>
std::vector<T> AddItemToArray(std::vector<T> array, std::type_identity_t<T> itemToAdd) {
  array.push_back(std::move(itemToAdd));
  return array;
}

template <class T>
std::vector<T> SubtractFirstItemToArray(const std::vector<T>& array) {
  RequireElement(array);
  return std::vector<T>(array.begin() + 1, array.end());
}

template <class T>
std::vector<T> Reverse(const std::vector<T>& array) {
  return std::vector<T>(array.rbegin(), array.rend());
}

/// A random index that favours the front: of three, the odds are 5, 1 and 1 in 7.
int GetIndexOfArrayRandom(int arrayLength);

/// Every element has the same odds.
template <class T>
T GetRandomInArray(const std::vector<T>& array) {
  RequireElement(array);
  return array[Random::Range(0, int(array.size()))];
}

/// With the odds of GetIndexOfArrayRandom.
template <class T>
T GetRandomInArrayImprove(const std::vector<T>& array) {
  RequireElement(array);
  return array[GetIndexOfArrayRandom(int(array.size()))];
}

}  // namespace Brokkel::Extensions
