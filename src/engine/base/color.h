#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine {

/// A colour of one byte a channel, with straight alpha.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  bool operator==(const Color32&) const = default;
};

/// A colour with channels from 0 to 1, with straight alpha.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }

  static constexpr Color FromBytes(Color32 c) {
    return {float(c.r) / 255, float(c.g) / 255, float(c.b) / 255, float(c.a) / 255};
  }

  constexpr Color32 ToBytes() const {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative.
    const auto byte = [](float channel) { return uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(r), byte(g), byte(b), byte(a)};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
};

constexpr Color Mix(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace Engine
