#pragma once

#include <span>
#include <string>
#include <variant>

#include "adskit/analytics/remote_config.h"

namespace TellurinSDK::Ads::Runtime::FirebaseServices {

/// One field of RemoteConfig, as the text that it travels in.
struct RemoteField {
  /// Every field, in the record's order.
  static std::span<const RemoteField> All();

  std::string Read(const RemoteConfig& config) const;
  /// Throws, and changes nothing, if the text isn't of the field's type.
  void Write(RemoteConfig& config, const std::string& text) const;

  const char* key;
  std::variant<bool RemoteConfig::*, float RemoteConfig::*> member;
};

}  // namespace TellurinSDK::Ads::Runtime::FirebaseServices
