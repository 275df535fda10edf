#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/graphics/texture.h"
#include "engine/scene/template.h"

namespace Brokkel::Core::Data {

struct LevelSO {
  /// The number that an asset's name ends in, after its last blank: 12 for "LevelSO 12".
  static std::optional<int> IdFromName(const std::string& name);

  std::shared_ptr<const Texture> icon;
  std::string title;
  int reward = 0;         ///< Gold for winning, and for hitting the gift box.
  int giftboxReward = 0;  ///< Unused: the box pays `reward`.
  Template pref;          ///< Holds the building.
  int id = 0;
};

/// The scenery around a building.
struct MapSO {
  int id = 0;
  Template pref;
};

}  // namespace Brokkel::Core::Data
