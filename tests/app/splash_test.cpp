/*
 * Runs the real start of the game, from the splash through consent, SDKs and the app-open card to
 * an empty main scene, and checks the reminders scheduled on the way. Start boots the game, and
 * the tests then wait on simulated time. Calling Start again in one test is a later start on the
 * same data. Script values and the clock are set before Start, so that the boot sees them.
 */
#include <fmt/chrono.h>

#include "adskit/ad_manager.h"
#include "app/boot.h"
#include "app/notifications/notification_helper.h"
#include "app/notifications/notification_manager.h"
#include "core/game_config.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "tests/support/sdk_test.h"

namespace Brokkel::App {
namespace {

using Desktop::AdStage;
using Desktop::Reply;

/// The real start of the game, with an empty main scene.
class Splash : public Testing::SdkTest {
 protected:
  Splash() { settings.sdkScript.consentRequired = false; }

  void Start() {
    SwitchOn();
    Boot({});
    Scenes::Register(Template(GameConfig::MAIN_SCENE, [](SceneObject&) {}));
  }

  static bool IsInMainScene() { return Scenes::ActiveName() == GameConfig::MAIN_SCENE; }

  /// Returns whether an app-open card came first.
  bool RunToTheMainScene() {
    Await([&] { return Stage().CardFormat() || IsInMainScene(); });
    if (!Stage().CardFormat()) return false;
    EXPECT_FALSE(IsInMainScene());
    Tap(AdStage::CloseButton());
    Await(IsInMainScene);
    return true;
  }
};

TEST_F(Splash, AFirstStartLeadsThroughConsentAndOneAppOpenCard) {
  settings.sdkScript.consentRequired = true;
  Start();
  // Twice the 15 s that the splash allows its SDKs, so the time spent on the form can't be charged
  // to that budget.
  Run(30);
  EXPECT_FALSE(IsInMainScene());
  EXPECT_THAT(Sdks().notifications.Pending(), testing::IsEmpty());
  Tap(AdStage::AcceptButton());
  EXPECT_TRUE(RunToTheMainScene());
  Run(2);
  EXPECT_FALSE(Stage().CardFormat());
  EXPECT_TRUE(log.Contains("AOA ready: True"));
  EXPECT_TRUE(AdManager::Instance()->IsInit());
  EXPECT_THAT(ReadFile(data / "notifications.json"), testing::HasSubstr("channel_id"));
}

TEST_F(Splash, TheRemoteSwitchSparesOnlyTheFirstStartItsCard) {
  settings.sdkScript.remoteValues["first_open_ad_on"] = "false";
  Start();
  EXPECT_FALSE(RunToTheMainScene());
  // The remote value is still false, so the card now comes because this is no longer the first
  // start.
  Start();
  EXPECT_TRUE(RunToTheMainScene());
}

TEST_F(Splash, SilentOrFailingSdksCostOneBudgetBetweenThem) {
  for (const Reply::Kind kind : {Reply::kNever, Reply::kFail}) {
    // Every SDK is silenced or made to fail together. With a budget for each, their waits would
    // add up past the upper bound below.
    settings.sdkScript.SetAll(kind);
    Start();
    // 15 s counted, three waits that aren't, the last of the bar, and up to a frame for each wait.
    EXPECT_THAT(Await(IsInMainScene), testing::AllOf(testing::Gt(15.75f), testing::Lt(17.3f)));
    EXPECT_EQ(TakeErrors().empty(), kind == Reply::kNever);
  }
}

using Reminders = Splash;

TEST_F(Reminders, ComeDailyForThirtyDaysAroundTheHourOfPlay) {
  // The hours swing about the hour of the start by +1, -1, +2, -2 and round again, one a day from
  // the next day on. A start at 14:37 gives 15, 13, 16, 12 and 15 o'clock, and the thirtieth, at
  // -1, 13 o'clock. From 23:20 or 0:10 a shift can cross midnight, so two reminders may fall on
  // one date.
  const struct {
    std::tm start;
    std::vector<std::string> firstFive;
    std::string last;
  } cases[] = {
      {{.tm_min = 37, .tm_hour = 14, .tm_mday = 26, .tm_mon = 1, .tm_year = 125, .tm_isdst = -1},
       {"02-27 15:00", "02-28 13:00", "03-01 16:00", "03-02 12:00", "03-03 15:00"},
       "03-28 13:00"},
      {{.tm_min = 20, .tm_hour = 23, .tm_mday = 10, .tm_mon = 5, .tm_year = 125, .tm_isdst = -1},
       {"06-12 00:00", "06-12 22:00", "06-14 01:00", "06-14 21:00", "06-16 00:00"},
       "07-10 22:00"},
      {{.tm_min = 10, .tm_hour = 0, .tm_mday = 30, .tm_mon = 11, .tm_year = 125, .tm_isdst = -1},
       {"12-31 01:00", "12-31 23:00", "01-02 02:00", "01-02 22:00", "01-04 01:00"},
       "01-28 23:00"},
  };
  // Taken as copies, since std::mktime writes the normalised time back into its argument and the
  // cases are const.
  for (auto [start, firstFive, last] : cases) {
    settings.application.wallClock = [now = std::mktime(&start)] {
      return std::chrono::system_clock::from_time_t(now);
    };
    Start();
    Run(0.5f);
    std::vector<std::string> times;
    for (const auto& scheduled : Sdks().notifications.Pending()) {
      times.push_back(fmt::format("{:%m-%d %H:%M}", fmt::localtime(std::chrono::system_clock::to_time_t(
                                                        scheduled.message.fireTime))));
    }
    ASSERT_THAT(times, testing::SizeIs(30));
    EXPECT_EQ(std::vector(times.begin(), times.begin() + 5), firstFive);
    EXPECT_EQ(times.back(), last);
    EXPECT_TRUE(NotificationHelper::IsPermissionGranted());
  }
}

TEST_F(Reminders, WithoutTextsTheOldOnesStillGoAndEachFailureIsLogged) {
  Start();
  Run(0.5f);
  // An empty config has no texts to show: the thirty reminders from the start are withdrawn, and
  // each of the thirty new ones fails with its own error.
  SceneObject::Create("Scheduler").Add<NotificationManager>(NotificationConfig());
  Step();
  EXPECT_THAT(Sdks().notifications.Pending(), testing::IsEmpty());
  EXPECT_THAT(Sdks().notifications.Channels(), testing::SizeIs(1));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(30));
}

TEST_F(Reminders, WaitForConsentAndAreSkippedWithAnErrorIfTheirHelperHasGone) {
  settings.sdkScript.consentRequired = true;
  Start();
  Run(1);
  // Removed while the form is still open, so the scheduler finds its helper missing only once the
  // answer lets it go on.
  AdManager::Instance()->Object().FindDescendant("Notifications")->Destroy();
  SceneObject::Create("Scheduler").Add<NotificationManager>(NotificationConfig{{{"Come back", "Soon"}}});
  Run(1);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "it waits for consent first";
  Tap(AdStage::AcceptButton());
  Run(1);
  EXPECT_THAT(Sdks().notifications.Pending(), testing::IsEmpty());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no notification helper")));
}

}  // namespace
}  // namespace Brokkel::App
