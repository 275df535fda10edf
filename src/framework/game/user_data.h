#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/resources/data_node.h"

namespace Brokkel::Core::Data {

/// The player's record.
struct UserData {
  /// A member that is missing keeps its default; one of the wrong type is a DataError.
  static UserData FromJson(const DataNode& record);
  std::string ToJson() const;

  bool operator==(const UserData&) const = default;

  int playerGold = 120;
  int cashIn = 120;  ///< All the gold ever gained.
  bool showedRate = false;
  int playTime = 0;  ///< Seconds.
};

}  // namespace Brokkel::Core::Data
