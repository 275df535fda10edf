/*
 * Drives the advertisement kit against scripted SDKs and a simulated phone, from consent at the
 * start to the showing of each format. A test first writes its settings and data files, then
 * boots, and lets time pass with Run, Step or Await. Outcomes are read from the stage, the
 * recorded events, the log and calls, the list to which the callbacks made by Note add their
 * names. A later boot in one test finds what an earlier one stored in the same data folder.
 */
#include "adskit/analytics/firebase_service_tellurin.h"
#include "adskit/backends/admob_controller_tellurin.h"
#include "adskit/overlay/back_app_ads.h"
#include "adskit/overlay/panel_no_internet.h"
#include "adskit/utils/action_utility.h"
#include "adskit/utils/screen_utility.h"
#include "engine/graphics/screen.h"
#include "tests/adskit/kit_test.h"

namespace TellurinSDK::Ads::Runtime {
namespace {

using Parameter = Platform::Analytics::Parameter;
using StartUp = KitTest;
using Analytics = KitTest;
using KitUtilities = KitTest;
using SecondNetwork = KitTest;
using Offline = KitTest;

TEST_F(StartUp, StopsGameTimeForTheConsentFormWhichIsShownUntilAnsweredOnce) {
  settings.sdkScript.consentRequired = true;
  // No answer is given between the two boots, so the second pass proves that an ignored form isn't
  // taken for a refusal: it comes back and stops the time again.
  for (int start = 0; start < 2; ++start) {
    Boot();
    Run(3);
    ASSERT_TRUE(Stage().IsAskingConsent());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Ads().GdprSuccess());
  }
  Tap(AdStage::DeclineButton());
  Run(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Ads().IsInit());

  Boot();
  Run(1);
  // The start has already initialised the advertisements, so this call has to change nothing. A
  // second round of requests would lengthen the exact list of events below.
  Ads().Init();
  Run(1);
  EXPECT_TRUE(Sdks().measurement.IsStarted());
  EXPECT_EQ(Sdks().mainNetwork.UserId(), "local-installation");
  EXPECT_THAT(Events().Names(),
              ElementsAre("inters_request", "bannerads_request", "mrecs_request", "inters_request_success",
                          "bannerads_request_success", "bannerads_show", "mrecs_request_success"));
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(StartUp, RemembersEitherAnswerSoThatTheNextStartGoesStraightToTheGame) {
  settings.sdkScript.consentRequired = true;
  for (const bool accepted : {true, false}) {
    // Each answer gets a folder of its own. In a shared one the second pass would find the first
    // answer stored and wouldn't see the form.
    settings.application.dataFolder = data / (accepted ? "accepted" : "declined");
    std::filesystem::create_directories(settings.application.dataFolder);
    Boot();
    Run(1);
    ASSERT_TRUE(Stage().IsAskingConsent());
    Tap(accepted ? AdStage::AcceptButton() : AdStage::DeclineButton());
    Run(1);
    phone.reset();

    Boot();
    Run(1);
    EXPECT_FALSE(Stage().IsAskingConsent()) << "accepted " << accepted;
    EXPECT_EQ(Time::Scale(), 1) << "accepted " << accepted;
    // GdprSuccess is true after a refusal as well: it tells that the question is settled, not that
    // the player agreed.
    EXPECT_TRUE(Ads().GdprSuccess() && Ads().IsInit()) << "accepted " << accepted;
  }
}

TEST_F(StartUp, StartsTheAdvertisementsEvenIfConsentFails) {
  settings.sdkScript.consentRequired = true;
  settings.sdkScript.consentFormFails = true;
  // A failed update doesn't get as far as the form and logs one error about the information. A
  // successful one goes on to the form, whose own failure is then the one error.
  for (const Reply::Kind update : {Reply::kFail, Reply::kSucceed}) {
    settings.sdkScript.consentUpdate.kind = update;
    Boot();
    Run(1);
    EXPECT_TRUE(Ads().IsInit());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(update == Reply::kFail ? "information" : "form")));
  }
}

TEST_F(StartUp, RequestsBeforeInitAreTurnedAwayGently) {
  settings.sdkScript.consentUpdate.kind = Reply::kNever;
  BootAndSettle();
  Ads().ShowInterstitial(Note("done"), Note("failed"), "PassLevel");
  Ads().ShowReward(Note("paid"), Note("not paid"), "EndLevelUI", "gold");
  Ads().ShowAoa();
  Ads().ShowNormalBanner();
  Ads().ShowBottomMrec(true);
  Ads().ShowMrec(Vec2(540, 960));
  Ads().UndoMrecState();
  Ads().StopBanner();
  // Only the interstitial answers, through its failure callback. A reward that can't be shown
  // calls neither of its callbacks and puts up the toast instead.
  EXPECT_THAT(calls, ElementsAre("failed"));
  EXPECT_NE(Piece("Toast"), nullptr);
  EXPECT_FALSE(Ads().IsMrecShowing());
}

TEST_F(StartUp, ASecondKitGoesAndLeavesTheFirstUntouched) {
  BootAndSettle();
  const AdManager* ads = AdManager::Instance();
  const FirebaseService* analytics = FirebaseService::Instance();
  const Ref<SceneObject> second = services.Instantiate();
  Run(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(AdManager::Instance(), ads);
  EXPECT_EQ(FirebaseService::Instance(), analytics);

  Ads().Object().Destroy();
  Run(1);
  EXPECT_EQ(FirebaseService::Instance(), nullptr);
}

TEST_F(Analytics, ShapesTheParametersOfEachKindOfEvent) {
  BootAndSettle();
  FirebaseService& service = *FirebaseService::Instance();
  service.LogEvent("bare");
  service.LogAdEvent("placed", "PassLevel", "");
  service.LogAdEvent("unplaced", "", "");
  service.LogAdEvent("failed", "", "boom");
  service.LogEventFTUE("once", {{ParameterName::level, "1"}});
  const std::vector<std::vector<Parameter>> expected{{{"empty", "empty"}},
                                                     {{"placement", "PassLevel"}, {"error", ""}},
                                                     {{"placement", ""}},
                                                     {},
                                                     {{"level", "1"}}};
  // Counting from entry 0 works because BootAndSettle leaves the list without the events of the
  // start.
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(Events().Entries().at(i).parameters, expected[i]) << i;

  BootAndSettle();
  FirebaseService::Instance()->LogEventFTUE("once");
  EXPECT_THAT(Events().Names(), IsEmpty());
}

TEST_F(Analytics, AppliesTheRemoteValuesThatMakeSenseAndKeepsTheRest) {
  // One good number, one text where a number belongs and two switches turned off. The text costs
  // only its own field, which stays at the default of 3.
  WriteFile(data / "remote_config.json",
            R"({"inter_ad_capping": 45, "rate_after": "soon", "banner_ad_on": false, "inter_ad_on": false})");
  BootAndSettle();
  const RemoteConfig& remote = *FirebaseService::Instance()->GetRemoteConfig();
  EXPECT_EQ(remote.inter_ad_capping, 45);
  EXPECT_EQ(remote.rate_after, 3);
  EXPECT_TRUE(log.Contains("Fetch Remote: banner_ad_on False"));
  EXPECT_FALSE(log.Contains("Fetch Remote: first_rate"));
  EXPECT_EQ(FirebaseService::Instance()->GetRemoteConfig<int>(), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("rate_after"), "Incorrect remote config format"));

  Ads().ShowNormalBanner();
  Ads().ShowInterstitial({}, Note("off"), "PassLevel");
  Step();
  EXPECT_FALSE(Stage().ViewRect(AdFormat::Banner));
  EXPECT_THAT(calls, ElementsAre("off"));
}

TEST_F(Analytics, AFailedFetchCanBeRepeatedOnceTheNetworkIsBack) {
  for (const char* malformed : {"{", "[1]", R"({"first_rate": {}})"}) {
    WriteFile(data / "remote_config.json", malformed);
    BootAndSettle();
    EXPECT_FALSE(FirebaseService::Instance()->IsFetchSuccess()) << malformed;
  }
  std::filesystem::remove(data / "remote_config.json");
  auto& service = dynamic_cast<FirebaseServiceTellurin&>(*FirebaseService::Instance());
  phone->Device().reachable = false;
  service.SchedulingRefetchRemote();
  Run(5);
  phone->Device().reachable = true;
  // Await returns the seconds that passed, here counted from the return of the network. The five
  // seconds spent offline don't shorten the wait of about 2.15 s before success.
  EXPECT_NEAR(Await([&] { return service.IsFetchSuccess(); }), 2.15f, 0.1f);
}

TEST_F(Offline, LoadsNoAdvertisementAndPlaysOnTheDefaultValues) {
  settings.offline = true;
  WriteFile(data / "remote_config.json", R"({"inter_ad_capping": 45})");
  Boot();
  Run(3);
  EXPECT_TRUE(Ads().IsInit());
  EXPECT_FALSE(Ads().IsInterstitialReady() || Ads().IsRewardReady() || Ads().IsAoaReady() ||
               Ads().IsMrecReady() || Ads().BannerIsShow());
  EXPECT_FALSE(FirebaseService::Instance()->IsFetchSuccess());
  EXPECT_EQ(FirebaseService::Instance()->GetRemoteConfig()->inter_ad_capping,
            RemoteConfig().inter_ad_capping);
  EXPECT_EQ(Events().Named("inters_request_failed").at(0)["connection"], "offline");

  Ads().ShowReward(Note("paid"), Note("unpaid"), "EndLevelUI", "gold");
  ASSERT_NE(Piece("Toast"), nullptr);
  EXPECT_EQ(Piece("Toast")->Get<Label>().Text(), "No Ads Available!");
  EXPECT_THAT(calls, IsEmpty());

  EXPECT_THAT(TakeErrors(), ElementsAre("App open ad failed to load an ad with error : No network"));

  phone->Device().reachable = true;
  // Nothing here asks for a new load, so the kit has to retry by itself once the phone is
  // connected.
  Await([] { return Ads().IsInterstitialReady() && Ads().IsRewardReady(); });
}

class Mrec : public KitTest {
 protected:
  /// Its bottom-left corner in pixels, once the network has caught up.
  std::optional<Vec2> Corner() {
    Run(0.05f);
    const auto rect = Stage().ViewRect(AdFormat::Mrec);
    return rect ? std::optional(rect->min) : std::nullopt;
  }

  // The rectangle is 900 by 750 pixels, so a centre of (540, 960) puts its corner at 540 - 450 =
  // 90 and 960 - 375 = 585.
  static constexpr Vec2 kCentred{90, 585};
  static constexpr Vec2 kAtTheBottom{90, 0};
};

TEST_F(Mrec, EachScreenPutsBackWhatTheOneUnderItHad) {
  BootAndSettle();
  Ads().ShowNormalBanner();
  Ads().ShowMrec(Vec2(540, 960));
  EXPECT_EQ(Corner(), kCentred);
  Ads().ShowBottomMrec(false);
  EXPECT_EQ(Corner(), kAtTheBottom);
  EXPECT_FALSE(Stage().ViewRect(AdFormat::Banner));
  Ads().HideMrec();
  EXPECT_FALSE(Corner());
  // A refused position must leave the history alone too. If it were recorded, the first undo below
  // would not lead back to the bottom.
  EXPECT_THROW(Ads().ShowMrec(Platform::MainAdNetwork::Preset::TopLeft), std::invalid_argument);
  EXPECT_FALSE(Corner());

  // Hiding counted as a step, so the first undo takes back the hiding and the second the move to
  // the bottom.
  Ads().UndoMrecState();
  EXPECT_EQ(Corner(), kAtTheBottom);
  Ads().UndoMrecState();
  EXPECT_EQ(Corner(), kCentred);
  Ads().ResetMrec();
  Ads().UndoMrecState();
  EXPECT_FALSE(Corner());
}

TEST_F(Mrec, TheBannerStandsInForOneThatHasNotLoadedOrHasTimedOut) {
  BootAndSettle();
  Ads().ShowBottomMrec(true);
  EXPECT_TRUE(Piece("Close")->IsActive());
  // After five seconds the banner takes over, and the close button, which belongs to the
  // rectangle, goes as well.
  EXPECT_NEAR(Await([] { return Ads().BannerIsShow(); }), 5, 0.05f);
  EXPECT_FALSE(Piece("Close")->IsActive());

  settings.sdkScript.Load(AdFormat::Mrec).kind = Reply::kFail;
  BootAndSettle();
  Ads().ShowBottomMrec(false);
  EXPECT_FALSE(Corner());
  EXPECT_TRUE(Stage().ViewRect(AdFormat::Banner));
}

TEST_F(Mrec, MakesWayForTheConnectionPanelAndTheResumeCover) {
  BootAndSettle();
  SceneObject& holder = SceneObject::Create("Panel");
  const PanelNoInternet::Parts panel{holder.AddChild("Content"), holder.Add<Button>()};
  holder.Add<PanelNoInternet>(panel);
  Ads().ShowMrec(Vec2(540, 960));

  phone->Device().reachable = false;
  EXPECT_FALSE(Corner());
  panel.btnOk->OnClick.Raise();
  EXPECT_THAT(phone->Device().androidCalls, ElementsAre("android.settings.WIFI_SETTINGS"));
  phone->Device().reachable = true;
  EXPECT_EQ(Corner(), kCentred);
  EXPECT_FALSE(panel.content->IsActive());

  SceneObject& cover = SceneObject::Create("Cover");
  cover.Add<BackAppAds>().ShowInter();
  EXPECT_FALSE(Corner());
  WatchAndClose(AdFormat::Interstitial);
  EXPECT_EQ(Events().Named("inters_completed").at(0)["location"], "Resume ads");
  EXPECT_EQ(Corner(), kCentred);
  EXPECT_FALSE(cover.IsActive());
}

TEST_F(SecondNetwork, ServesTheFormatsThatTheGameTakesFromTheMainOne) {
  SwitchOn();
  AdmobControllerTellurin backEnd(std::make_shared<AdmobConfig>());
  backEnd.OnInterAdClose.Subscribe(backEnd, Note("closed"));
  backEnd.OnRewardReceive.Subscribe(backEnd, Note("reward"));
  backEnd.OnAdPaid.Subscribe(backEnd, [&](const AdValue& paid) {
    calls.push_back(fmt::format("{} {}", NameOf(paid.adType), paid.value));
  });
  backEnd.Init();
  backEnd.LoadInterstitial();
  backEnd.LoadReward();
  backEnd.LoadMrec();
  Run(1);
  backEnd.ShowInterstitial();
  WatchAndClose(AdFormat::Interstitial);
  backEnd.ShowReward();
  WatchAndClose(AdFormat::Rewarded);
  backEnd.LoadBanner();
  Run(1);
  // Both full-screen formats were shown once and not loaded again here, so to be ready the back
  // end must have fetched the next ones itself.
  EXPECT_TRUE(backEnd.IsInterstitialReady() && backEnd.IsRewardReady() && backEnd.IsMrecReady());
  // The payment comes before the closing or the reward. The banner pays on loading, whereas the
  // rectangle, loaded but not yet shown, has paid nothing.
  EXPECT_THAT(calls, ElementsAre("interstitial 0.008", "closed", "reward 0.015", "reward", "banner 0.0002"));

  backEnd.SetMrecPosition(Vec2(12.7f, 40.2f));
  backEnd.ShowMrec();
  backEnd.DestroyBanner();
  // Fractions are cut off and each unit is 3 pixels: 12.7 gives 12 * 3 = 36, and 40.2 gives 40 * 3
  // = 120 from the top. The corner is the lower one, so the height of 750 is taken off as well.
  EXPECT_EQ(Stage().ViewRect(AdFormat::Mrec).value().min, Vec2(36, 1920 - 120 - 750));
  EXPECT_FALSE(Stage().ViewRect(AdFormat::Banner));
}

TEST_F(KitUtilities, DelaysCountGameTimeAndCanBeCancelled) {
  SwitchOn();
  std::stop_source cancellation;
  Time::SetScale(0);
  ActionUtility::StartActionDelay(Note("kept"), 0.5f);
  ActionUtility::StartActionDelay(Note("cancelled"), 0.2f, cancellation.get_token());
  cancellation.request_stop();
  Run(2);
  Time::SetScale(1);
  // While the scale was 0 neither delay advanced, so the two seconds above count for nothing. The
  // cancelled action would have ended this wait at 0.2 s.
  EXPECT_NEAR(Await([&] { return !calls.empty(); }), 0.5f, 0.05f);

  ActionUtility::StartActionOnMainThread([] { throw std::runtime_error("boom"); });
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(KitUtilities, SizesTheBannerForAPhoneOrATablet) {
  SwitchOn();
  // The banner keeps the shape of 320 by 50: 360 * 50 / 320 = 56.25.
  EXPECT_EQ(Game::Utilities::ScreenUtility::GetBannerSize(), Vec2(360, 56.25f));
  // At 320 dots per inch a unit is 2 pixels, which makes 1456 pixels 728 units wide.
  Screen::Resize({1456, 2048}, 320);
  EXPECT_EQ(Game::Utilities::ScreenUtility::GetBannerSize(), Vec2(728, 90));
}

}  // namespace
}  // namespace TellurinSDK::Ads::Runtime
