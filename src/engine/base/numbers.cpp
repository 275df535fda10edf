/*
 * Writes numbers as plain text, rounds them and narrows them to int.
 */
#include "engine/base/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

template <class Number>
std::string ShortestText(Number value) {
  if (value == 0) return "0";  // Never "-0".
  std::array<char, 350> text;  // The longest double, written out.
  return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed).ptr};
}

}  // namespace

std::string NumberText(float value) {
  return ShortestText(value);
}

std::string NumberText(double value) {
  return ShortestText(value);
}

double RoundTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // In the default rounding mode, 0.125 to 2 places goes through 12.5 to 12 and gives 0.12.
  return std::nearbyint(value * scale) / scale;
}

int Saturate(long long value) {
  // Clamped while still a long long, since the cast alone would wrap: 3000000000 gives 2147483647.
  return int(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Engine
