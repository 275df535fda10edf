/*
 * Splits a UTF-8 string into letters, each with the colour in force where it stands. At each
 * position a known tag is tried first; if there is none, one code point is taken, so an unknown
 * tag comes out as ordinary letters.
 */
#include "engine/widgets/text/rich_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace Engine {
namespace {

// Needs a non-empty text. The count of leading one bits in the first byte is the sequence's
// length: C3 A9 has two, so the mask 1F leaves 3, and 3 << 6 | 29 gives E9.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = uint8_t(text.front());
  const auto length = size_t(std::countl_one(lead));
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';

  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    // The byte that breaks the sequence is left in the text, to be read as the start of the next
    // character.
    if (text.empty() || !IsUtf8Continuation(text.front())) return '?';
    code = code << 6 | (uint8_t(text.front()) & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

std::optional<Color> ColorOfTag(std::string_view tag) {
  constexpr std::string_view kOpening = "color=#";
  if (!tag.starts_with(kOpening) || tag.size() != kOpening.size() + 6) return std::nullopt;
  uint32_t rgb = 0;
  const char* end = tag.data() + tag.size();
  // Parsing has to reach the end, or a value such as 12G456 would pass as 12.
  if (std::from_chars(tag.data() + kOpening.size(), end, rgb, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgb);
}

bool IsIgnoredTag(std::string_view tag) {
  constexpr std::array<std::string_view, 5> kNames{"b", "i", "u", "s", "link"};
  if (tag.starts_with('/')) tag.remove_prefix(1);
  return std::ranges::count(kNames, tag.substr(0, tag.find('='))) > 0;
}

/// Returns false, and takes nothing, unless the text starts with a known tag.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
  const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
  if (end == std::string_view::npos) return false;

  const std::string_view tag = text.substr(1, end - 1);
  if (const std::optional<Color> color = ColorOfTag(tag)) {
    colors.push_back(*color);
  } else if (tag == "/color") {
    // Colours nest, so closing one brings back the one around it. A closing tag without an opening
    // one is still removed.
    if (!colors.empty()) colors.pop_back();
  } else if (!IsIgnoredTag(tag)) {
    return false;
  }
  text.remove_prefix(end + 1);
  return true;
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool obeyTags) {
  std::vector<Letter> letters;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (obeyTags && TakeTag(text, colors)) continue;
    letters.push_back({TakeCodePoint(text), colors.empty() ? std::nullopt : std::optional(colors.back())});
  }
  return letters;
}

}  // namespace Engine
