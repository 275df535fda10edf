/*
 * Turns the settings of a RemoteConfig into text and back, one at a time. A constant table pairs
 * each key with a pointer to a bool or float member, and Read and Write visit that pointer, so the
 * member's type picks the TextOf or Parse overload. A setting of a third type needs both overloads
 * and a new alternative in the variant.
 */
#include "adskit/analytics/remote_fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/base/numbers.h"

namespace TellurinSDK::Ads::Runtime::FirebaseServices {
namespace {

// A setting without a row here is missing from All(), so a new member of RemoteConfig needs one,
// in the record's order.
constexpr RemoteField kFields[] = {
    {"banner_ad_on", &RemoteConfig::banner_ad_on},
    {"first_open_ad_on", &RemoteConfig::first_open_ad_on},
    {"inter_ad_on", &RemoteConfig::inter_ad_on},
    {"open_ad_on", &RemoteConfig::open_ad_on},
    {"use_open_ad_admob", &RemoteConfig::use_open_ad_admob},
    {"native_ad_on", &RemoteConfig::native_ad_on},
    {"inter_ad_capping", &RemoteConfig::inter_ad_capping},
    {"open_ad_capping_time", &RemoteConfig::open_ad_capping_time},
    {"mrecs_ad_on", &RemoteConfig::mrecs_ad_on},
    {"first_rate", &RemoteConfig::first_rate},
    {"rate_after", &RemoteConfig::rate_after},
    {"first_inter_condition", &RemoteConfig::first_inter_condition},
    {"gift_reward_on", &RemoteConfig::gift_reward_on},
};

std::string TextOf(bool value) {
  return value ? "True" : "False";
}

std::string TextOf(float value) {
  return NumberText(value);
}

// Lowers the case of its own copy, so "TRUE" and "1" give true, "False" and "0" give false. It
// throws before it assigns.
void Parse(std::string text, bool& value) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  const bool isTrue = text == "true" || text == "1";
  if (!isTrue && text != "false" && text != "0") throw std::invalid_argument("expected true or false");
  value = isTrue;
}

void Parse(const std::string& text, float& value) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The number must use up the whole text, so "30s" and " 30" fail. from_chars accepts "inf" and
  // "nan", which the finite test turns away.
  if (error != std::errc() || stop != end || !std::isfinite(float(number))) {
    throw std::invalid_argument("expected a number");
  }
  value = float(number);
}

}  // namespace

std::span<const RemoteField> RemoteField::All() {
  return kFields;
}

std::string RemoteField::Read(const RemoteConfig& config) const {
  return std::visit([&](auto field) { return TextOf(config.*field); }, member);
}

void RemoteField::Write(RemoteConfig& config, const std::string& text) const {
  std::visit([&](auto field) { Parse(text, config.*field); }, member);
}

}  // namespace TellurinSDK::Ads::Runtime::FirebaseServices
