/*
 * Wraps the platform's notification service for the game: it registers the channel, schedules on
 * it and asks for permission. Initialize comes first, since SendNotification uses the channel
 * without registering it. The request runs as a routine, so the caller goes on before the player
 * has answered.
 */
#include "app/notifications/notification_helper.h"

#include "engine/timing/time.h"
#include "platform/services.h"

namespace Brokkel {
namespace {

using Platform::Notifications;

Notifications& Device() {
  return Platform::Get<Notifications>();
}

}  // namespace

NotificationHelper* NotificationHelper::Instance() {
  return Shared<Ref<NotificationHelper>>().Get();
}

void NotificationHelper::OnCreate() {
  Shared<Ref<NotificationHelper>>() = this;
}

void NotificationHelper::Initialize(bool cancelPendingNotifications) {
  // The exchange returns the old value: false on the first call, which registers the channel, and
  // true from then on. Cancelling and asking for permission lie outside this check and happen on
  // later calls too.
  if (!std::exchange(initialized, true)) {
    Device().RegisterChannel(
        {channelID, "Default Channel", "Generic notifications", Notifications::Importance::High});
  }
  if (cancelPendingNotifications) Device().CancelAll();
  RequestPermision({});
}

void NotificationHelper::SendNotification(std::string title, std::string text,
                                          std::chrono::system_clock::duration timeDelayFromNow,
                                          const OptionalText& smallIcon, const OptionalText& largeIcon,
                                          const OptionalText& customData,
                                          std::optional<std::chrono::seconds> repeatInterval) {
  // The delay is turned into a point in time here: two hours, sent at 10:00, fires at 12:00.
  Device().Schedule({.title = std::move(title),
                     .text = std::move(text),
                     .fireTime = Time::WallTime() + timeDelayFromNow,
                     .smallIcon = smallIcon,
                     .largeIcon = smallIcon ? largeIcon : std::nullopt,
                     .intentData = customData,
                     .repeatInterval = repeatInterval},
                    channelID);
}

void NotificationHelper::RequestPermision(std::function<void(Permission)> completeMethod) {
  Start(RequestNotificationPermission(std::move(completeMethod)));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a reference would dangle after the first wait.
Routine NotificationHelper::RequestNotificationPermission(std::function<void(Permission)> completeMethod) {
  // Asks once, then looks at the answer each frame. If it is already settled, the loop ends
  // without a wait.
  Device().RequestPermission();
  while (Device().GetPermission() == Permission::Pending) co_await NextFrame();
  // Initialize passes an empty function, and calling one would throw.
  if (completeMethod) completeMethod(Device().GetPermission());
}

bool NotificationHelper::IsPermissionGranted() {
  return Device().GetPermission() == Permission::Allowed;
}

NotificationHelper::OptionalText NotificationHelper::AppWasOpenFromNotification() {
  return Device().OpeningIntentData();
}

}  // namespace Brokkel
