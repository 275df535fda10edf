/*
 * Registers a notification channel and then schedules one reminder on it, 24 hours after the call.
 */
#include "app/notifications/notification_handler.h"

#include "core/data/app_settings.h"
#include "engine/timing/time.h"
#include "platform/notifications.h"
#include "platform/services.h"

namespace Pavok::NotificationHandler {

void NotificationInitialize() {
  auto& device = Platform::Get<Platform::Notifications>();
  // Prefixed with the package id: com.example.game would give com.example.game.daily_spin.
  // Registration and scheduling must use the same id, so both take it from here.
  const std::string channelId = AppSettings::Get().packageId + ".daily_spin";
  device.RegisterChannel({channelId, "Daily spin", "Spin and get reward."});
  device.Schedule({.title = "We Miss You!",
                   .text = "Let's get more big bonuses in daily spins NOW!!!",
                   .fireTime = Time::WallTime() + std::chrono::days(1),
                   .smallIcon = "notify_icon_small",
                   .largeIcon = "notify_icon_large"},
                  channelId);
}

}  // namespace Pavok::NotificationHandler
