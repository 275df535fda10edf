#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "core/prelude.h"
#include "engine/base/color.h"

namespace Brokkel::StringUtility {

/// Wraps a text in a label's colour tag. Alpha is dropped.
inline std::string ToColorString(std::string_view value, Color color) {
  const Color32 bytes = color.ToBytes();
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", bytes.r, bytes.g, bytes.b, value);
}

}  // namespace Brokkel::StringUtility
