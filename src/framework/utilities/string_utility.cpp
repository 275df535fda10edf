/*
 * Wraps texts in rich-text tags, caches percent texts, capitalises words and rewrites file-sharing
 * links as download links. The tag helpers insert the value unchanged, so their results can be
 * nested in one another.
 */
#include "framework/utilities/string_utility.h"

#include <cctype>
#include <map>

#include <fmt/core.h>

#include "core/data/app_settings.h"
#include "engine/base/shared.h"

namespace Brokkel::StringUtility {
namespace {

struct PercentTexts {
  std::map<int, std::string> perDictionary;
};

std::string Tagged(std::string_view tag, std::string_view value) {
  return fmt::format("<{0}>{1}</{0}>", tag, value);
}

}  // namespace

std::string ToColorString(std::string_view value, Color color) {
  const Color32 bytes = color.ToBytes();
  // Alpha is left out; opaque red gives "#FF0000".
  return ToColorString(value, fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b));
}

std::string ToColorString(std::string_view value, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, value);
}

std::string ToLinkString(std::string_view value, std::string_view link) {
  return fmt::format("<link={}>{}</link>", link, value);
}

std::string ToUnderlinedString(std::string_view value) {
  return Tagged("u", value);
}

std::string ToItalicString(std::string_view value) {
  return Tagged("i", value);
}

std::string ToBoldString(std::string_view value) {
  return Tagged("b", value);
}

std::string ToStrikethought(std::string_view value) {
  return Tagged("s", value);
}

const std::string& ToPercentString(int num) {
  // A new entry starts empty, and a finished text never is, so emptiness tells that it still has
  // to be made. The returned reference outlasts later additions to the map.
  std::string& text = Shared<PercentTexts>().perDictionary[num];
  if (text.empty()) text = fmt::format("{}%", num);
  return text;
}

std::string ToTitleCase(std::string_view input) {
  std::string title;
  bool inWord = false;
  for (const char letter : input) {
    const auto byte = uint8_t(letter);
    title += char(inWord ? std::tolower(byte) : std::toupper(byte));
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters, so that the
    // letter after an accented one isn't capitalised.
    const bool isLetter = std::isalpha(byte) != 0 || byte >= 0x80;
    // Apostrophes and digits continue a word but don't start one: "don't" becomes "Don't" and
    // "b2b" becomes "B2b", but "3d" becomes "3D".
    inWord = isLetter || (inWord && (letter == '\'' || std::isdigit(byte) != 0));
  }
  return title;
}

std::optional<std::string> ConvertGoogleDriveDownloadLink(std::string_view shareLink) {
  const std::string& host = AppSettings::Get().fileSharingHost;
  const std::string prefix = host + "/file/d/";
  const size_t start = shareLink.find(prefix);
  if (start == std::string_view::npos) return std::nullopt;

  const std::string_view rest = shareLink.substr(start + prefix.size());
  // The id ends at the next slash, so "abc/view" gives "abc". Without a slash, find gives npos and
  // the id is all that remains.
  const std::string_view fileId = rest.substr(0, rest.find('/'));
  if (fileId.empty()) return std::nullopt;
  return fmt::format("https://{}/uc?export=download&id={}", host, fileId);
}

}  // namespace Brokkel::StringUtility
