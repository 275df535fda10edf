#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "platform/notifications.h"

namespace Brokkel {

/// Schedules local notifications on the game's one channel.
class NotificationHelper final : public Component {
 public:
  using Permission = Platform::Notifications::Permission;
  using OptionalText = std::optional<std::string>;

  static constexpr const char* channelID = "channel_id";

  /// The last one created.
  static NotificationHelper* Instance();

  /// Registers the channel, once, and asks for permission without waiting for the answer.
  void Initialize(bool cancelPendingNotifications);

  /// The large icon counts only beside a small one.
  static void SendNotification(std::string title, std::string text,
                               std::chrono::system_clock::duration timeDelayFromNow,
                               const OptionalText& smallIcon = {}, const OptionalText& largeIcon = {},
                               const OptionalText& customData = {},
                               std::optional<std::chrono::seconds> repeatInterval = {});

  /// `completeMethod` may be empty.
  void RequestPermision(std::function<void(Permission)> completeMethod);
  static bool IsPermissionGranted();

  /// The custom data of the notification that opened the game, if one did.
  static OptionalText AppWasOpenFromNotification();

 private:
  void OnCreate() override;

  static Routine RequestNotificationPermission(std::function<void(Permission)> completeMethod);

  bool initialized = false;
};

}  // namespace Brokkel
