#include "app/notifications/notification_manager.h"

#include <stdexcept>

#include "adskit/ad_manager.h"
#include "app/notifications/notification_helper.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/timing/time.h"

namespace Brokkel {
namespace {

constexpr int kDays = 30;

/// From tomorrow on, round and round, so that the reminders don't all come at the same hour.
constexpr std::array kHourOffsets{1, -1, 2, -2};

}  // namespace

Routine NotificationManager::ScheduleAfterConsent_IE() const {
  // The kit comes with the same template as this, so it is there from the first frame on.
  const Ref<AdManager> ads = AdManager::Instance();
  if (!ads) {
    Log::Error("No reminder is scheduled: there is no advertising kit to settle consent");
    co_return;
  }
  while (!ads->GdprSuccess()) co_await Raised(ads->OnGdprSuccess);
  NotificationHelper* helper = NotificationHelper::Instance();
  if (helper == nullptr) {
    Log::Error("No reminder is scheduled: there is no notification helper");
    co_return;
  }
  helper->Initialize(true);
  ScheduleNotification();
}

void NotificationManager::ScheduleNotification() const {
  const std::time_t now = std::chrono::system_clock::to_time_t(Time::WallTime());
  std::tm date{};
  localtime_r(&now, &date);
  for (int i = 0; i < kDays; ++i) {
    ++date.tm_mday;
    SendNotification(GetFireTime(date, date.tm_hour + kHourOffsets[i % kHourOffsets.size()]));
  }
}

void NotificationManager::SendNotification(TimePoint fireTime) const {
  Log::Guard("Reminder", [&] {
    const std::vector<NotiContent>& contents = _data.NotiContents();
    if (contents.empty()) throw std::invalid_argument("there are no texts");
    const NotiContent& content = contents[Random::Range(0, int(contents.size()))];
    NotificationHelper::SendNotification(content.Tittle, content.Des, fireTime - Time::WallTime(), {}, {},
                                         "");
  });
}

NotificationManager::TimePoint NotificationManager::GetFireTime(std::tm dateTarget, int hourTarget) {
  dateTarget.tm_hour = hourTarget;
  dateTarget.tm_min = 0;
  dateTarget.tm_sec = 0;
  dateTarget.tm_isdst = -1;  // Summer time may have begun or ended by then.
  return std::chrono::system_clock::from_time_t(std::mktime(&dateTarget));
}

}  // namespace Brokkel
