#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/math.h"

namespace Structs {

/// A local cell, as baked data stores it.
struct Byte3 {
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t z = 0;

  Byte3() = default;
  /// Each keeps its low eight bits.
  Byte3(int x, int y, int z) : x(uint8_t(x)), y(uint8_t(y)), z(uint8_t(z)) {}
  explicit Byte3(Engine::Int3 cell) : Byte3(cell.x, cell.y, cell.z) {}

  Engine::Int3 ToInt3() const { return {x, y, z}; }

  bool operator==(const Byte3&) const = default;
};

/// A vector with components from 0 to 1, a byte for each.
struct Byte4 {
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t z = 0;
  uint8_t w = 0;

  Byte4() = default;
  explicit Byte4(Engine::Vec3 v) : x(Pack(v.x)), y(Pack(v.y)), z(Pack(v.z)) {}

 private:
  static uint8_t Pack(float value) { return uint8_t(int(glm::floor(value * 255))); }
};

}  // namespace Structs

template <>
struct std::hash<Structs::Byte3> {
  size_t operator()(Structs::Byte3 b) const { return size_t(b.x | b.y << 8 | b.z << 16); }
};
