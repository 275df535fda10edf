#pragma once

#include <string>
#include <vector>

#include "adskit/analytics/event_parameter.h"

namespace Brokkel::Runtime {

using TellurinSDK::Ads::Core::EventParameter;
using TellurinSDK::Ads::Core::ParameterName;

/// The two shapes of event that the game reports. Without an analytics service nothing is sent.
namespace Analytics {

/// Sends `event` with the player's level number as its first parameter.
void LogForLevel(const std::string& event, std::vector<EventParameter> parameters = {});

/// Sends `event`, without parameters, once in the life of the installation.
void LogMilestone(const std::string& event);

}  // namespace Analytics
}  // namespace Brokkel::Runtime
