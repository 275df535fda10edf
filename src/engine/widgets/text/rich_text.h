#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

struct Letter {
  char32_t code = 0;
  std::optional<Color> color;  ///< Empty: the text's own.
};

/// Decodes UTF-8; a malformed byte reads as '?'. With `obeyTags`, the tags that TextStyle lists are taken
/// out.
std::vector<Letter> ReadLetters(std::string_view text, bool obeyTags);

constexpr bool IsUtf8Continuation(char byte) {
  return (uint8_t(byte) & 0xC0) == 0x80;
}

}  // namespace Engine
