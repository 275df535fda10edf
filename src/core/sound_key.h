#pragma once

#include <string_view>

#include "core/prelude.h"

namespace Brokkel {

/// The type of a member that names an entry of the sound table. Its text is the member's own name. A class
/// lists its keys in `static constexpr std::array kSoundKeys`, which is what the table's authoring operations
/// scan.
struct SoundKeyAttribute {
  std::string_view name;

  constexpr operator std::string_view() const { return name; }
};

}  // namespace Brokkel
