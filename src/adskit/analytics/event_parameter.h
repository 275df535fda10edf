#pragma once

#include <string>
#include <vector>

#include "adskit/prelude.h"

namespace TellurinSDK::Ads::Core {

/// Sent as they are spelled here.
enum class ParameterName {
  name,
  connection,
  location,
  reward,
  mediation,
  accumulated_count,
  type,
  time,
  level,
  item_type,
  playtime,
  cash,
  income
};

/// One parameter of an analytics event. Numbers go as decimal text.
struct EventParameter {
  EventParameter(std::string name, std::string value);
  EventParameter(ParameterName name, std::string value);

  /// A placeholder, which is noted in the log.
  static EventParameter Default();

  std::string eventName;
  std::string eventValue;
};

using EventParameters = std::vector<EventParameter>;

}  // namespace TellurinSDK::Ads::Core
