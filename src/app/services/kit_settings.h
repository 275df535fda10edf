#pragma once

#include "adskit/ad_manager.h"
#include "adskit/analytics/appsflyer_object.h"
#include "adskit/gdpr_script.h"
#include "app/notifications/notification_manager.h"

namespace Brokkel::App {

/// What the "Services" template is filled in with.
struct KitSettings {
  /// From AdsKit.json and NotificationConfig.json. Throws DataError if either is missing or malformed.
  static KitSettings Load();

  AdManager::Settings ads;
  TellurinSDK::Ads::Runtime::AppsflyerObject::Settings measurement;
  Game::GDPRScript::Settings consent;
  NotificationConfig notifications;
};

}  // namespace Brokkel::App
