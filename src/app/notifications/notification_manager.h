#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace Brokkel {

struct NotiContent {
  std::string Tittle;
  std::string Des;
};

/// The texts that a reminder is drawn from.
struct NotificationConfig {
  const std::vector<NotiContent>& NotiContents() const { return _notiContents; }

  std::vector<NotiContent> _notiContents;
};

/// Once consent is settled, replaces the pending reminders with 30 daily ones, each at about
/// the hour when the player is playing now. Needs a NotificationHelper.
class NotificationManager final : public Component {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  explicit NotificationManager(NotificationConfig data) : _data(std::move(data)) {}

  void ScheduleNotification() const;

  /// With a random text. A failure is logged, and costs only this reminder.
  void SendNotification(TimePoint fireTime) const;

  /// The full hour on a local date. A day or an hour out of range carries over.
  static TimePoint GetFireTime(std::tm dateTarget, int hourTarget);

 private:
  void OnFirstFrame() override { Start(ScheduleAfterConsent_IE()); }

  Routine ScheduleAfterConsent_IE() const;

  NotificationConfig _data;
};

}  // namespace Brokkel
