#pragma once

#include <array>
#include <cstdint>

#include "voxel/model/chunk_util.h"

namespace VOX {

/// A side of a voxel or of a chunk.
enum class Face : uint8_t { Down, Up, Back, Forward, Left, Right };

inline constexpr std::array kFaces{Face::Down, Face::Up, Face::Back, Face::Forward, Face::Left, Face::Right};

/// The order in which searches look at their neighbours.
inline constexpr std::array kSearchOrder{Face::Up,    Face::Down,    Face::Left,
                                         Face::Right, Face::Forward, Face::Back};

/// One value for each face, in their order.
template <class T>
struct PerFace {
  std::array<T, kFaces.size()> values;

  constexpr T& operator[](Face face) { return values[size_t(face)]; }
  constexpr const T& operator[](Face face) const { return values[size_t(face)]; }
};

inline constexpr PerFace<Int3> kFaceDirections{
    {ChunkUtil::Down, ChunkUtil::Up, ChunkUtil::Back, ChunkUtil::Front, ChunkUtil::Left, ChunkUtil::Right}};

constexpr Face Opposite(Face face) {
  return Face(uint8_t(face) ^ 1);
}

/// Whether it looks along its axis rather than against it.
constexpr bool IsPositive(Face face) {
  return (uint8_t(face) & 1) != 0;
}

}  // namespace VOX
