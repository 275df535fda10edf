/*
 * Builds event parameters from free text or from a fixed set of names.
 */
#include "adskit/analytics/event_parameter.h"

#include <array>

#include "engine/base/log.h"

namespace TellurinSDK::Ads::Core {
namespace {

// Indexed by ParameterName, so both lists must keep the same order: level is 8 and finds "level".
// A value past the end makes at() throw std::out_of_range.
constexpr std::array kNames{"name",  "connection", "location", "reward",    "mediation", "accumulated_count",
                            "type",  "time",       "level",    "item_type", "playtime",  "cash",
                            "income"};

}  // namespace

EventParameter::EventParameter(std::string name, std::string value)
    : eventName(std::move(name)), eventValue(std::move(value)) {}

EventParameter::EventParameter(ParameterName name, std::string value)
    : EventParameter(kNames.at(size_t(name)), std::move(value)) {}

EventParameter EventParameter::Default() {
  Log::Info("Using the default event parameter");
  return {"default_event", "defaultEvent"};
}

}  // namespace TellurinSDK::Ads::Core
