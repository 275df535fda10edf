/*
 * Drives the whole advertisement kit on a simulated phone and checks what the player and the
 * analytics see of interstitial, rewarded and app-open shows. A test writes the networks' replies
 * into settings.sdkScript before it boots, or into Script() while the phone runs, then asks for a
 * show and lets frames pass. The outcome is read from the names that callbacks leave in calls, the
 * event journals, the card on the stage and the loading popup. The fixture aliases all stand for
 * one class, so they only sort the tests into suites.
 */
#include <set>

#include "engine/timing/tasks.h"
#include "tests/adskit/kit_test.h"

namespace TellurinSDK::Ads::Runtime {
namespace {

using Parameter = Platform::Analytics::Parameter;
using Interstitial = KitTest;
using Rewarded = KitTest;
using AppOpen = KitTest;
using KitThread = KitTest;
using SilentNetwork = KitTest;
using Spacing = KitTest;

/// Seconds after an advertisement closes for which the player still counts as away.
constexpr float kAwayAfterReturn = 0.5f;

TEST_F(Interstitial, CoversTheGameAndReportsEachStepInOrder) {
  BootAndSettle();
  Ads().ShowInterstitial(Note("done"), Note("failed"), "PassLevel");
  // The popup fills the wait between the request and the card, so it has to be up as soon as
  // ShowInterstitial returns, before any frame has run.
  EXPECT_TRUE(Piece("Popup")->IsActive());
  AwaitCard(AdFormat::Interstitial);
  EXPECT_TRUE(phone->App().IsPaused());
  // A tap on the offer is reported as inters_click but doesn't end the show, so calls stays empty
  // until the tap that follows.
  Tap(AdStage::OfferButton());
  EXPECT_THAT(calls, IsEmpty());
  Tap(Vec2(20, 20));
  Run(1);

  EXPECT_THAT(calls, ElementsAre("done"));
  EXPECT_FALSE(Piece("Popup")->IsActive());
  EXPECT_FALSE(Stage().CardFormat()) << "coming back from one advertisement must not bring on another";
  EXPECT_THAT(Events().Names(),
              ElementsAre("inters_call_show", "inters_passed_capping_time", "inters_available",
                          "inters_displayed", "ad_impression", "inters_click", "inters_completed",
                          "inters_request", "inters_request_success"));
  EXPECT_THAT(
      Sdks().measurementEvents.Names(),
      ElementsAre("af_inter_logicgame", "af_inter_successfullyloaded", "af_inter_displayed", "ad_revenue"));
  // The first request went out during BootAndSettle, which drops its event but not the running
  // count. This one follows the show, so it is number 2 and carries the placement of that show.
  EXPECT_THAT(Events().Named("inters_request").at(0).parameters,
              ElementsAre(Parameter{"connection", "online"}, Parameter{"location", "PassLevel"},
                          Parameter{"accumulated_count", "2"}, Parameter{"mediation", "applovin"}));
  EXPECT_THAT(Events().Named("ad_impression").at(0).parameters,
              ElementsAre(Parameter{"ad_platform", "Applovin"}, Parameter{"ad_source", "local"},
                          Parameter{"ad_unit_name", "inter-unit"}, Parameter{"ad_format", "interstitial"},
                          Parameter{"placement", "PassLevel"}, Parameter{"value", 0.008},
                          Parameter{"currency", "USD"}));
  const auto revenue = Sdks().measurementEvents.Named("ad_revenue").at(0);
  EXPECT_EQ(revenue["mediator"], "3");
  EXPECT_EQ(revenue["ad_placement"], "PassLevel");
}

// With no answer from the network, only the kit's own time limit can end these shows. The popup is
// still up after 9 s and gone after 11 s. An interstitial then runs its first callback, so that
// the game goes on, while a rewarded one runs its second, since nothing was earned.
TEST_F(SilentNetwork, AShowThatIsNeverAnsweredFailsInTheEnd) {
  settings.sdkScript.Open(AdFormat::Interstitial).kind = Reply::kNever;
  settings.sdkScript.Open(AdFormat::Rewarded).kind = Reply::kNever;
  BootAndSettle();
  Ads().ShowInterstitial(Note("go on"), Note("refused"), "BackToHome");
  Run(9);
  EXPECT_TRUE(Piece("Popup")->IsActive());
  Run(2);
  EXPECT_FALSE(Piece("Popup")->IsActive());

  Ads().ShowReward(Note("paid"), Note("unpaid"), "EndLevelUI", "gold");
  Run(11);
  EXPECT_FALSE(Piece("Popup")->IsActive());
  EXPECT_THAT(calls, ElementsAre("go on", "unpaid"));
  // One silent show must not use up the format for good: another rewarded advertisement is ready
  // afterwards.
  EXPECT_TRUE(Ads().IsRewardReady());
}

TEST_F(SilentNetwork, ARequestThatGaveUpIsOverWhenItsAdvertisementOpensLate) {
  const struct {
    AdFormat format;
    std::function<void()> request;
    const char* unseen;
    const char* failedEvent;
  } cases[] = {
      {AdFormat::Interstitial,
       [this] { Ads().ShowInterstitial(Note("go on"), Note("refused"), "PassLevel"); }, "go on",
       "inters_show_failed"},
      {AdFormat::Rewarded, [this] { Ads().ShowReward(Note("paid"), Note("unpaid"), "EndLevelUI", "gold"); },
       "unpaid", "rewarded_show_failed"},
  };
  // Each case boots again on the same fixture, so names left in calls by the case before have to
  // be cleared by hand.
  for (const auto& [format, request, unseen, failedEvent] : cases) {
    // Opening takes 12 s, longer than the kit waits. At 10.5 s the request is already over, and
    // the late opening falls about 1.5 s into the frame loop below.
    settings.sdkScript.Open(format) = {Reply::kSucceed, 12};
    BootAndSettle();
    calls.clear();
    request();
    Run(10.5f);
    EXPECT_THAT(calls, ElementsAre(unseen));
    EXPECT_FALSE(Piece("Popup")->IsActive());
    EXPECT_TRUE(log.Contains("Gave up on the")) << "the log tells a give-up from a failure";
    EXPECT_THAT(Events().Named(failedEvent), IsEmpty()) << "no network said it failed";

    // The advertisement opens after all, and the network closes it at once.
    for (int frame = 0; frame < 120; ++frame) {
      // Checking after each frame catches a card that is up for a single frame, which a check at
      // the end would miss.
      Step();
      ASSERT_FALSE(Stage().CardFormat()) << "it must not cover the game";
    }
    // Still one entry: neither the late opening nor the close that follows runs a callback of the
    // finished request again.
    EXPECT_THAT(calls, ElementsAre(unseen));
    EXPECT_FALSE(phone->App().IsPaused());
  }
}

TEST_F(SilentNetwork, ALateReportOfAShowGivenUpOnEndsNoLaterRequest) {
  const struct {
    AdFormat format;
    std::function<void(const std::string&)> request;
    const char* seen;
  } cases[] = {
      {AdFormat::Interstitial,
       [this](const std::string& name) {
         // The last argument makes the request ignore the capping, so that the capping can't be
         // what decides the fate of the second request.
         Ads().ShowInterstitial(Note(name), Note("refused"), "PassLevel", true);
       },
       "go on"},
      {AdFormat::Rewarded,
       [this](const std::string& name) {
         Ads().ShowReward(Note(name), Note(name + " unseen"), "EndLevelUI", "gold", Note(name + " unpaid"));
       },
       "paid"},
  };
  for (const auto& [format, request, seen] : cases) {
    // settings.sdkScript takes effect at the next boot, while Script() changes the phone that is
    // running. That is how the two shows of one run get different delays.
    settings.sdkScript.Open(format) = {Reply::kSucceed, 12};
    BootAndSettle();
    request("given up");
    Run(10.5f);
    // The give-up has left its own entry, "given up" or "given up unseen", which would hide
    // whether the second request ends early.
    calls.clear();
    // The next one takes a while to open, and the first opens late meanwhile, to be closed at once.
    Script().Open(format) = {Reply::kSucceed, 4};
    // Counted from the first request, the first show opens at 12 s, and this one, sent at 10.5 s,
    // at 14.5 s. The check 3 s from here falls at 13.5 s, between the two: the first show's
    // reports are in and must not have ended the second.
    request(seen);
    Run(3);
    EXPECT_THAT(calls, IsEmpty()) << int(format);
    EXPECT_TRUE(Piece("Popup")->IsActive()) << "the second is still opening";

    WatchAndClose(format);
    Run(1);
    EXPECT_THAT(calls, ElementsAre(seen)) << int(format);
    EXPECT_FALSE(Piece("Popup")->IsActive());
  }
}

TEST_F(SilentNetwork, EachFormatGivesUpOnItsOwnAdvertisement) {
  settings.sdkScript.Open(AdFormat::Interstitial).kind = Reply::kNever;
  settings.sdkScript.Open(AdFormat::Rewarded).kind = Reply::kNever;
  BootAndSettle();
  // What was sent to be shown is spent, and none comes after it.
  Script().Load(AdFormat::Interstitial).kind = Reply::kFail;
  Script().Load(AdFormat::Rewarded).kind = Reply::kFail;
  Ads().ShowInterstitial(Note("go on"), Note("refused"), "PassLevel");
  Run(1.5f);
  Ads().ShowReward(Note("paid"), Note("unpaid"), "EndLevelUI", "gold");

  // The interstitial was asked for 1.5 s before the rewarded one, so 8.5 s more make its 10 s. The
  // rewarded one reaches its own 10 s another 1.5 s later. A limit shared by both formats would
  // end them together.
  EXPECT_NEAR(Await([&] { return !calls.empty(); }), 8.5f, 0.05f);
  EXPECT_THAT(calls, ElementsAre("go on"));
  EXPECT_TRUE(Piece("Popup")->IsActive()) << "the rewarded advertisement is still opening";
  EXPECT_NEAR(Await([&] { return calls.size() == 2; }), 1.5f, 0.05f);
  EXPECT_THAT(calls, ElementsAre("go on", "unpaid"));
  EXPECT_FALSE(Piece("Popup")->IsActive());

  // Neither is under way any more, so requests that are turned away book their own placements.
  Ads().ShowInterstitial({}, {}, "BackToHome", true);
  Ads().ShowReward({}, {}, "Btn Upgrade Gun", "Upgrade Gun");
  // The refused request could only book its placement because the one given up on no longer holds
  // "EndLevelUI".
  EXPECT_EQ(Ads().GetRewardLocation().eventValue, "Btn Upgrade Gun");
  Events().Forget();
  // For an interstitial the booked placement shows in the next load request. Loads fail here, so
  // that request comes with a retry, and the test has to wait for it.
  Await([&] { return !Events().Named("inters_request").empty(); });
  EXPECT_EQ(Events().Named("inters_request").at(0)["location"], "BackToHome");
}

/// The main network as it is, with a way to make up what it reports.
class Ventriloquist final : public Platform::MainAdNetwork {
 public:
  // Keeps a reference only, so the wrapped network has to outlive this object.
  explicit Ventriloquist(MainAdNetwork& inner) : inner(inner) {}

  // Calls the kit's listener directly, on the caller's thread, and changes nothing in the wrapped
  // network. Until a listener is set it does nothing.
  void Say(Platform::AdReport::Kind kind, AdFormat format) {
    if (listener) listener({kind, format});
  }

  void SetOnInitialized(std::function<void()> callback) override {
    inner.SetOnInitialized(std::move(callback));
  }
  void SetListener(Platform::AdListener newListener) override {
    // Copied before the move, because both need a working listener: the wrapped network for its
    // real reports and Say for the made-up ones.
    listener = newListener;
    inner.SetListener(std::move(newListener));
  }
  void SetUserId(const std::string& id) override { inner.SetUserId(id); }
  void Initialize() override { inner.Initialize(); }
  bool IsInitialized() const override { return inner.IsInitialized(); }
  void Load(AdFormat format, const std::string& unitId) override { inner.Load(format, unitId); }
  bool IsReady(AdFormat format, const std::string& unitId) const override {
    return inner.IsReady(format, unitId);
  }
  void CreateView(AdFormat format, const std::string& unitId, Place place) override {
    inner.CreateView(format, unitId, place);
  }
  void MoveView(AdFormat format, const std::string& unitId, Place place) override {
    inner.MoveView(format, unitId, place);
  }
  void HideView(AdFormat format, const std::string& unitId) override { inner.HideView(format, unitId); }
  void DestroyView(AdFormat format, const std::string& unitId) override { inner.DestroyView(format, unitId); }
  void Show(AdFormat format, const std::string& unitId) override { inner.Show(format, unitId); }
  void SetBannerOption(const std::string& unitId, const std::string& key, const std::string& value) override {
    inner.SetBannerOption(unitId, key, value);
  }
  void SetBannerBackground(const std::string& unitId, Color color) override {
    inner.SetBannerBackground(unitId, color);
  }
  void SetBannerWidth(const std::string& unitId, float pixels) override {
    inner.SetBannerWidth(unitId, pixels);
  }

 private:
  MainAdNetwork& inner;
  Platform::AdListener listener;
};

TEST_F(SilentNetwork, ARewardThatComesAfterTheGiveUpIsNotPaid) {
  settings.sdkScript.Open(AdFormat::Rewarded).kind = Reply::kNever;
  SwitchOn();
  // Boot can't be used here. The wrapper needs the main network of a phone that is on, and it has
  // to be provided before StartKit builds the kit that will use it.
  Ventriloquist network(Sdks().mainNetwork);
  Platform::Provide<Platform::MainAdNetwork>(network);
  StartKit();
  Run(2);
  Ads().ShowReward(Note("paid"), Note("unpaid"), "EndLevelUI", "gold");
  Run(11);
  using Kind = Platform::AdReport::Kind;
  // In this order the three reports describe a show watched to its end, which would pay if the
  // request were still open.
  for (const Kind late : {Kind::Opened, Kind::RewardEarned, Kind::Closed})
    network.Say(late, AdFormat::Rewarded);
  Run(1);
  EXPECT_THAT(calls, ElementsAre("unpaid"));
}

TEST_F(Interstitial, IsHeldBackByTheLevelAndByTheCapping) {
  BootAndSettle();
  levels->id = 4;
  Ads().ShowInterstitial({}, Note("level"), "BackToHome");
  // A request stopped by the level leaves no event at all, not even inters_call_show. One stopped
  // by the capping, further down, does leave that event.
  EXPECT_THAT(Events().Names(), IsEmpty());

  // The last argument lets this request through at level 4, where the one before it was refused.
  // It starts the capping that the rest of the test measures.
  Ads().ShowInterstitial({}, Note("first"), "PassLevel", false, true);
  WatchAndClose(AdFormat::Interstitial);
  levels->id = 5;
  Run(20);
  Events().Forget();
  Ads().ShowInterstitial({}, Note("capping"), "PassLevel");
  // Only the first event is there: the request passed the level check, now at level 5, and stopped
  // before inters_passed_capping_time.
  EXPECT_THAT(Events().Names(), ElementsAre("inters_call_show"));

  // One that ignores the capping doesn't move it either.
  Ads().ShowInterstitial({}, Note("uncapped"), "Resume ads", true);
  WatchAndClose(AdFormat::Interstitial);
  Run(9);
  EXPECT_FALSE(Ads().CanShowInterAds());
  Run(3);
  // This is about 12 s after the uncapped show closed. Had that show restarted the capping, the
  // answer would still be no, since 20 s after the first show was too soon as well.
  EXPECT_TRUE(Ads().CanShowInterAds());
  EXPECT_THAT(calls, ElementsAre("level", "capping"));
}

TEST_F(Interstitial, ARefusedRequestLeavesTheOneOnScreenAlone) {
  BootAndSettle();
  Ads().ShowInterstitial(Note("first done"), Note("first failed"), "PassLevel");
  // The capping is ignored here, so it is the show under way that turns this request down. The
  // refusal runs its callback at once, which is why "second failed" comes before "first done".
  Ads().ShowInterstitial(Note("second done"), Note("second failed"), "BackToHome", true);
  WatchAndClose(AdFormat::Interstitial);
  EXPECT_THAT(calls, ElementsAre("second failed", "first done"));
  EXPECT_EQ(Events().Named("ad_impression").at(0)["placement"], "PassLevel");
}

TEST_F(Interstitial, LetsTheGameGoOnWhenItFailsToOpen) {
  BootAndSettle();
  Script().Open(AdFormat::Interstitial).kind = Reply::kFail;
  Ads().ShowInterstitial(Note("done"), Note("failed"), "PassLevel");
  Run(1);
  // The second callback is for a request that is turned away. Once a show has been sent to the
  // network, even a failure to open runs the first, so a game that waits for it isn't stuck.
  EXPECT_THAT(calls, ElementsAre("done"));
  EXPECT_THAT(Events().Named("inters_show_failed"), SizeIs(1));
  EXPECT_FALSE(Piece("Popup")->IsActive());
  EXPECT_TRUE(Ads().IsInterstitialReady());
}

TEST_F(KitThread, BacksOffWhileThereIsNoFillAndStartsOverAfterASuccess) {
  // On the network's thread, a failure and a request from the game may count the same back-off at once.
  for (const bool sdkThread : {false, true}) {
    settings.sdkThread = sdkThread;
    settings.sdkScript.Load(AdFormat::Interstitial) = {Reply::kFail, 0};
    calls.clear();
    // BootAndSettle would forget the very first request, whose location is checked below.
    Boot();
    const auto count = [&](const char* name) { return Events().Named(name).size(); };
    Await([&] { return count("inters_request") > 0; });
    EXPECT_EQ(Events().Named("inters_request").at(0)["location"], "FirstLoad");
    Ads().ShowInterstitial({}, Note("failed"), "PassLevel");
    // With nothing loaded, the refusal runs its callback before ShowInterstitial returns, so no
    // frame has to pass.
    EXPECT_THAT(calls, ElementsAre("failed"));
    EXPECT_THAT(Events().Named("inters_show_notready"), SizeIs(1));

    // The back-off starts when the game hears of the failure. On a busy machine the network's thread tells it
    // some frames after the request, and its event may come later still, so the wait lies between the two.
    const auto nextRequestIsDue = [&](float wait) {
      // Say the game hears of the failure 0.2 s after the request, the event lands at 0.3 s and
      // the next request goes out at 2.2 s. Then toFailure is 0.3 and fromFailure 1.9. Their sum,
      // 2.2, meets the lower bound for a wait of 2, and 1.9 alone stays below the upper one.
      const float toFailure =
          Await([&] { return count("inters_request_failed") == count("inters_request"); });
      const std::size_t requests = count("inters_request");
      const float fromFailure = Await([&] { return count("inters_request") > requests; });
      EXPECT_GE(toFailure + fromFailure, wait - 0.1f) << sdkThread;
      EXPECT_LE(fromFailure, wait + 0.1f) << sdkThread;
    };
    // The wait doubles after each failure and stays at 32 s once it gets there, hence the 32 that
    // stands twice.
    for (const float wait : {2, 4, 8, 16, 32, 32}) nextRequestIsDue(wait);

    Script().Load(AdFormat::Interstitial).kind = Reply::kSucceed;
    Await([] { return Ads().IsInterstitialReady(); });
    // The advertisement already loaded isn't affected. The load that follows its show fails, and
    // the wait after that has to be 2 s again instead of 32.
    Script().Load(AdFormat::Interstitial).kind = Reply::kFail;
    Events().Forget();
    Ads().ShowInterstitial({}, {}, "PassLevel");
    WatchAndClose(AdFormat::Interstitial);
    Await([&] { return count("inters_request") > 0; });
    nextRequestIsDue(2);
  }
}

TEST_F(Rewarded, PaysOnlyWhenWatchedToTheEnd) {
  BootAndSettle();
  // The last callback is for a show that opened but was closed before the reward was earned. The
  // second one isn't run in that case.
  Ads().ShowReward(Note("early"), Note("failed"), "EndLevelUI", "gold", Note("left unpaid"));
  AwaitCard(AdFormat::Rewarded);
  Tap(Vec2(20, 20));
  ASSERT_TRUE(Stage().CardFormat()) << "a stray tap must not cost the reward";
  Tap(AdStage::CloseButton());
  Run(1);
  EXPECT_THAT(calls, ElementsAre("left unpaid"));

  Events().Forget();
  // Only 1 s after the close, this request is dropped without an event and without running either
  // callback. Two more seconds make the next one acceptable.
  Ads().ShowReward(Note("too soon"), Note("failed"), "EndLevelUI", "gold");
  Run(2);
  EXPECT_THAT(Events().Names(), IsEmpty());

  Ads().ShowReward(Note("paid"), Note("failed"), "EndLevelUI", "gold", Note("paid and left unpaid"));
  WatchAndClose(AdFormat::Rewarded);
  EXPECT_THAT(Events().Names(),
              ElementsAre("rewarded_call_show", "rewarded_available", "rewarded_ad_displayed",
                          "ad_impression", "rewarded_ad_completed"));
  // The count is 1 although this is the second show, because the one closed early was not
  // completed.
  EXPECT_THAT(Events().Entries().back().parameters,
              ElementsAre(Parameter{"connection", "online"}, Parameter{"location", "EndLevelUI"},
                          Parameter{"accumulated_count", "1"}, Parameter{"mediation", "applovin"},
                          Parameter{"reward", "gold"}));

  Run(2);
  Script().Open(AdFormat::Rewarded).kind = Reply::kFail;
  Ads().ShowReward(Note("paid"), Note("failed"), "EndLevelUI", "gold", Note("failed and left unpaid"));
  Run(1);
  // Each accepted request has run exactly one of its three callbacks. The failure to open ran
  // "failed" and not "failed and left unpaid".
  EXPECT_THAT(calls, ElementsAre("left unpaid", "paid", "failed"));
}

TEST_F(Rewarded, ARefusedRequestLeavesThePlacementOfTheOneUnderWay) {
  BootAndSettle();
  Ads().ShowReward(Note("paid"), {}, "EndLevelUI", "gold");
  Ads().ShowReward(Note("too soon"), {}, "Btn Upgrade Gun", "Upgrade Gun");
  AwaitCard(AdFormat::Rewarded);
  // The earlier refusal came while the first show was still opening, this one comes while its card
  // is up. Neither may overwrite the placement or the reward that the remaining events of that
  // show will carry.
  Ads().ShowReward(Note("too soon"), {}, "Btn Upgrade Buff", "Upgrade Buff");
  WatchAndClose(AdFormat::Rewarded);
  Run(1);

  // Refused rewarded requests run no callback, unlike refused interstitials.
  EXPECT_THAT(calls, ElementsAre("paid"));
  EXPECT_EQ(Events().Named("ad_impression").at(0)["placement"], "EndLevelUI");
  EXPECT_EQ(Sdks().measurementEvents.Named("ad_revenue").at(0)["ad_placement"], "EndLevelUI");
  const auto completed = Events().Named("rewarded_ad_completed").at(0);
  EXPECT_EQ(completed["location"], "EndLevelUI");
  EXPECT_EQ(completed["reward"], "gold");

  // Once it is over, a request books its own.
  Run(2);
  Events().Forget();
  Ads().ShowReward({}, {}, "Btn Upgrade Gun", "Upgrade Gun");
  AwaitCard(AdFormat::Rewarded);
  EXPECT_EQ(Events().Named("ad_impression").at(0)["placement"], "Btn Upgrade Gun");
}

TEST_F(Rewarded, ShowsAToastWhenNoneIsLoaded) {
  settings.sdkScript.Load(AdFormat::Rewarded).kind = Reply::kFail;
  BootAndSettle();
  Ads().ShowReward(Note("paid"), Note("failed"), "EndLevelUI", "gold");
  ASSERT_NE(Piece("Toast"), nullptr);
  EXPECT_EQ(Piece("Toast")->Get<Label>().Text(), "No Ads Available!");
  EXPECT_NEAR(Await([] { return Piece("Toast") == nullptr; }), 1, 0.05f);
  // The toast is the only answer to the player: unlike an interstitial that isn't ready, this
  // request doesn't run its failure callback.
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(Events().Names(), ElementsAre("rewarded_call_show", "rewarded_show_notready"));
}

TEST_F(AppOpen, GreetsAReturningPlayerWithinItsCappingButNotAfterABannerClick) {
  BootAndSettle();
  Ads().ShowNormalBanner();
  Step();
  // value() throws if the banner has no place on the stage, so the frame before it has to come
  // first.
  Tap(Stage().ViewRect(AdFormat::Banner).value());
  LeaveAndReturn();
  EXPECT_FALSE(Stage().CardFormat());

  Run(2);
  LeaveAndReturn();
  WatchAndClose(AdFormat::AppOpen);
  EXPECT_EQ(Events().Entries().back()["ad_platform"], "Admob");
  EXPECT_THAT(Sdks().measurementEvents.Named("af_appopen_displayed"), SizeIs(1));

  // The return comes about 26 s after the close and is still too soon. The next one, about 32.5 s
  // after it, is greeted again.
  Run(25);
  LeaveAndReturn();
  EXPECT_FALSE(Stage().CardFormat());
  Run(5);
  LeaveAndReturn();
  EXPECT_EQ(Stage().CardFormat(), AdFormat::AppOpen);
}

TEST_F(AppOpen, NeverFollowsAFullScreenAdvertisementHoweverLongThatTookToOpen) {
  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    settings.sdkScript.Open(format).delay = 3;
    BootAndSettle();
    // Without this, a missing card could simply mean that there was no app-open advertisement to
    // show.
    ASSERT_TRUE(Ads().IsAoaReady());
    format == AdFormat::Interstitial ? Ads().ShowInterstitial({}, {}, "PassLevel")
                                     : Ads().ShowReward({}, {}, "EndLevelUI", "gold");
    WatchAndClose(format);
    Run(2);
    EXPECT_FALSE(Stage().CardFormat()) << "after format " << int(format);
  }
}

TEST_F(AppOpen, IsLoadedAgainAfterAShowThatFailed) {
  settings.sdkScript.Open(AdFormat::AppOpen).kind = Reply::kFail;
  BootAndSettle();
  ASSERT_TRUE(Ads().IsAoaReady());
  LeaveAndReturn();
  Run(0.5f);
  EXPECT_FALSE(Stage().CardFormat());
  // TakeErrors hands over the errors logged so far. The failed show has to leave exactly this one.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("App open ad failed to open full screen content with error : It can't be shown"));

  Script().Open(AdFormat::AppOpen).kind = Reply::kSucceed;
  Run(1);
  EXPECT_TRUE(Ads().IsAoaReady());
  // Half a minute takes the next return past the app-open capping, so that only a missing
  // advertisement could keep the card away.
  Run(30);
  LeaveAndReturn();
  EXPECT_EQ(Stage().CardFormat(), AdFormat::AppOpen);
}

TEST_F(AppOpen, LoadsOnlyAfterTheSplashAndRetriesEveryFifteenSeconds) {
  settings.sdkScript.Load(AdFormat::AppOpen) = {Reply::kFail, 0};
  Boot();
  const auto game = ServiceContainer::Global().Get<GameManager>();
  // The prefab starts past the splash, so the flag is taken back before the first frame runs.
  game->SetEndWaitFirebaseRemote(false);
  Run(3);
  EXPECT_EQ(Sdks().secondNetwork.LoadCount(), 0);
  game->SetEndWaitFirebaseRemote(true);
  // The loads go out at about 0, 15 and 30 s after the splash, so the third comes after 30 s.
  // Await stops right there, which is why only the first two failures have been logged below.
  EXPECT_NEAR(Await([&] { return Sdks().secondNetwork.LoadCount() == 3; }), 30, 0.2f);
  EXPECT_THAT(
      TakeErrors(),
      testing::AllOf(SizeIs(2), testing::Each("App open ad failed to load an ad with error : No fill")));
}

TEST_F(Spacing, CountsFromTheCloseOfTheLastAdvertisement) {
  // Both take a while to open, so that a spacing counted from the show would be over before the close.
  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
    settings.sdkScript.Open(format).delay = 1;
  const auto show = [this](AdFormat format) {
    // The interstitial ignores the capping, so that only the spacing can turn it away.
    format == AdFormat::Interstitial ? Ads().ShowInterstitial({}, {}, "PassLevel", true)
                                     : Ads().ShowReward({}, {}, "EndLevelUI", "gold");
  };
  const auto goneOn = [this] {
    // These events are sent only by a request that gets past the spacing, so the sum tells whether
    // one was let through, whichever format it had.
    return Events().Named("inters_call_show").size() + Events().Named("rewarded_call_show").size();
  };
  for (const auto& [previous, next] : {std::pair(AdFormat::Interstitial, AdFormat::Rewarded),
                                       std::pair(AdFormat::Rewarded, AdFormat::Interstitial),
                                       std::pair(AdFormat::Rewarded, AdFormat::Rewarded)}) {
    BootAndSettle();
    show(previous);
    WatchAndClose(previous);
    Run(kAwayAfterReturn);
    // Drops the events of the previous show, so that goneOn counts the next one alone.
    Events().Forget();
    Run(0.5f);
    show(next);
    EXPECT_EQ(goneOn(), 0) << "0.5 s back in the game after " << int(previous);
    Run(0.8f);
    show(next);
    EXPECT_EQ(goneOn(), 1) << "1.3 s back in the game after " << int(previous);
  }
}

TEST_F(Spacing, AShowThatFailedHoldsBackOnlyAReturnToTheGame) {
  settings.sdkScript.Open(AdFormat::Interstitial).kind = Reply::kFail;
  BootAndSettle();
  Ads().ShowInterstitial(Note("go on"), {}, "PassLevel");
  Await([&] { return !calls.empty(); });
  // Shorter than the spacing after a close: the test above still turns a request away 1 s after
  // the card is gone.
  Run(0.8f);
  Ads().ShowReward({}, {}, "EndLevelUI", "gold");
  EXPECT_THAT(Events().Named("rewarded_call_show"), SizeIs(1)) << "the game never left the screen";

  // The player leaves while it opens, and it fails meanwhile: on the return it is too soon for another.
  BootAndSettle();
  ASSERT_TRUE(Ads().IsAoaReady());
  Ads().ShowInterstitial({}, {}, "PassLevel");
  LeaveAndReturn();
  EXPECT_THAT(Events().Named("inters_show_failed"), SizeIs(1));
  EXPECT_FALSE(Stage().CardFormat());
}

TEST_F(KitThread, RunsEveryFormatAndCallsTheGameOnTheMainThread) {
  settings.sdkThread = true;
  settings.sdkScript.rewardSeconds = 0.2f;
  // Without a capping the second round's interstitial needn't wait, and with app-open
  // advertisements off no other card gets in between.
  settings.sdkScript.remoteValues = {{"inter_ad_capping", "0"}, {"open_ad_on", "false"}};
  Boot();
  int done = 0;
  // A call on the wrong thread adds 100, so the final 4 proves both the number of calls and their
  // thread. With one of the four on another thread it would be 103.
  const auto count = [&] { done += Tasks::IsMainThread() ? 1 : 100; };
  // The main thread keeps touching what the callbacks use.
  const auto busyUntil = [&](const std::function<bool()>& isReady) {
    Await([&] {
      Ads().ShowMrec(Vec2(540, 960));
      Ads().ShowNormalBanner();
      AdManager::AddAccumulatedCount("inters_request_success");
      return isReady();
    });
  };

  for (int round = 1; round <= 2; ++round) {
    // The capping of 0 comes with the remote values, so the first show has to wait until they are
    // fetched.
    busyUntil([] { return FirebaseService::Instance()->IsFetchSuccess() && Ads().CanShowInterAds(); });
    Ads().ShowInterstitial(count, {}, "PassLevel");
    AwaitCard(AdFormat::Interstitial);
    Ads().ShowInterstitial({}, {}, "BackToHome");
    // Made while the interstitial's card is up. Had this request got through, "Refused" would need
    // a show of its own and upset the counts of the round.
    Ads().ShowReward({}, {}, "Refused", "gold");
    Tap(AdStage::CloseButton());

    busyUntil([] { return Ads().IsRewardReady() && Ads().CanShowFullScreenAd(); });
    Ads().ShowReward(count, {}, "EndLevelUI", "gold");
    // The network works on its own thread here, so the test waits for the reward itself and not
    // for a fixed time.
    Await([&] { return Stage().IsRewardEarned(); });
    Tap(AdStage::CloseButton());
    busyUntil([&] { return done >= round * 2 && Stage().ViewRect(AdFormat::Banner); });
    Tap(Stage().ViewRect(AdFormat::Banner).value());
    Await([&] { return int(Events().Named("bannerads_click").size()) == round; });
  }
  EXPECT_EQ(done, 4);
  EXPECT_EQ(Events().Named("rewarded_ad_completed").at(1)["accumulated_count"], "2");
}

TEST_F(KitThread, CanBeShutDownAtAnyPointOfItsStart) {
  settings.sdkThread = true;
  enum Reached { kNothing, kConsent, kMainNetwork, kFirstLoad };
  std::set<Reached> reached;
  // Fifty starts, cut off after 0, 2, 4 and so on up to 98 frames, so that the shutdown meets the
  // network's thread in many different states.
  for (int frames = 0; frames < 100; frames += 2) {
    Boot();
    for (int i = 0; i < frames; ++i) Step();
    // Asks for the latest stage first, because an earlier one stays true once it is reached.
    reached.insert(Ads().IsInterstitialReady() ? kFirstLoad
                   : Ads().IsInit()            ? kMainNetwork
                   : Ads().GdprSuccess()       ? kConsent
                                               : kNothing);
    // Destroying the phone is the shutdown under test.
    phone.reset();
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "shut down after " << frames << " frames";
  }
  // A set is sorted, so the stages come out in the order of the enum. All four have to be there,
  // or the loop has missed a part of the start.
  EXPECT_THAT(reached, ElementsAre(kNothing, kConsent, kMainNetwork, kFirstLoad));

  // Nothing of the earlier runs gets in the way of the next.
  BootAndSettle();
  EXPECT_TRUE(Ads().IsInterstitialReady() && Ads().IsRewardReady() && Ads().IsAoaReady());
  Ads().ShowInterstitial(Note("done"), {}, "PassLevel");
  WatchAndClose(AdFormat::Interstitial);
  Await([&] { return !calls.empty(); });
  EXPECT_THAT(calls, ElementsAre("done"));
}

}  // namespace
}  // namespace TellurinSDK::Ads::Runtime
