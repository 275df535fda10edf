/*
 * Takes the text after a name's last blank as the asset's id, refusing it unless all of it is a
 * number.
 */
#include "core/data/level_so.h"

#include <charconv>

namespace Brokkel::Core::Data {

std::optional<int> LevelSO::IdFromName(const std::string& name) {
  const char* end = name.data() + name.size();
  int id = 0;
  // With no blank, rfind gives npos and adding one wraps it to 0, so the whole name is read: "12"
  // gives 12.
  const auto result = std::from_chars(name.data() + (name.rfind(' ') + 1), end, id);
  return result.ec == std::errc() && result.ptr == end ? std::optional(id) : std::nullopt;
}

}  // namespace Brokkel::Core::Data
