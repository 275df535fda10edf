/*
 * Builds the advertisement kit as a scene of services on a simulated phone, and gives tests short
 * ways to drive it. Boot switches the phone on, registers the level supplier and the game manager,
 * then instantiates the services template, whose objects BuildServices puts together. Tests change
 * settings before booting, since the phone starts from them, and may boot several times in one
 * test.
 */
#pragma once

#include "adskit/ad_manager.h"
#include "adskit/analytics/analytic_controller.h"
#include "adskit/analytics/appsflyer_object.h"
#include "adskit/backends/network_configs.h"
#include "adskit/gdpr_script.h"
#include "adskit/overlay/floating_and_fade_out_text.h"
#include "adskit/overlay/utility_canvas.h"
#include "core/interfaces/supply.h"
#include "engine/widgets/alpha_group.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_transition.h"
#include "framework/services/service_container.h"
#include "tests/support/sdk_test.h"

namespace TellurinSDK::Ads::Runtime {

using Desktop::AdStage;
using Desktop::Reply;
using Platform::AdFormat;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The kit with a bare overlay, on a phone that needs no consent form, in a game that is past its splash.
class KitTest : public Testing::SdkTest {
 protected:
  struct Levels : ILevelSupplier {
    std::shared_ptr<const LevelSO> GetLevelSO() const override { return nullptr; }
    int LevelId() const override { return id; }
    void UpdateLevelID(int newId) override { id = newId; }

    // Tests change it while the kit runs. Interstitials pass the level check at 5 and are refused
    // at 4.
    int id = 5;
  };

  // Done here so that it holds before the first boot, yet a test can still change it.
  KitTest() { settings.sdkScript.consentRequired = false; }

  void Boot() {
    SwitchOn();
    StartKit();
  }

  /// On the phone that is on.
  void StartKit() {
    // Both registrations come before the services, so that the kit finds them when it starts.
    ServiceContainer::Global().Register<ILevelSupplier>(levels);
    ServiceContainer::Global().RegisterPrefab<GameManager>(Template("GameManager", [](SceneObject& root) {
      root.Add<GameManager>().SetEndWaitFirebaseRemote(true);
      SceneObject& cover = root.AddChild("Cover");
      cover.Add<AlphaGroup>();
      cover.Add<SceneTransition>();
    }));
    services.Instantiate();
  }

  /// Boots, lets everything load, and forgets the events so far.
  void BootAndSettle() {
    Boot();
    Run(2);
    // Only the journals are emptied. Running counts go on, so the next load request is already
    // number 2.
    Sdks().analyticsEvents.Forget();
    Sdks().measurementEvents.Forget();
  }

  static AdManager& Ads() { return *AdManager::Instance(); }
  // Returns null if there is no such object, as with the toast before it is shown.
  static SceneObject* Piece(std::string_view name) { return Ads().Object().FindDescendant(name); }
  Desktop::Journal& Events() { return Sdks().analyticsEvents; }

  /// A callback that leaves its name in `calls`.
  AdManager::Callback Note(const std::string& name) {
    // Keeps its own copy of the name but only a pointer to the fixture, which has to outlive the
    // callback.
    return [this, name] { calls.push_back(name); };
  }

  void AwaitCard(AdFormat format) {
    Await([&] { return Stage().CardFormat() == format; });
  }

  void WatchAndClose(AdFormat format) {
    AwaitCard(format);
    // Long enough for the reward to be earned.
    Run(5);
    // Doesn't wait for the callbacks that follow the close, so callers let time pass before they
    // check calls.
    Tap(AdStage::CloseButton());
  }

  void LeaveAndReturn() {
    phone->SetInBackground(true);
    Run(1);
    phone->SetInBackground(false);
    Run(0.5f);
  }

  std::shared_ptr<Levels> levels = std::make_shared<Levels>();
  std::vector<std::string> calls;
  Template services{"Services", BuildServices};

 private:
  static void BuildServices(SceneObject& root) {
    SceneObject& overlay = root.AddChild("Overlay");
    // Only a template, so no toast exists until one is shown.
    const Template toast("Toast", [](SceneObject& object) {
      object.Add<FloatingAndFadeOutText>(object.Add<Label>("", TextStyle()));
    });
    const UtilityCanvas::Parts pieces{toast, overlay.AddChild("Popup"), nullptr, overlay.AddChild("Close")};
    // Hidden from the start, because tests read an active popup as a show under way.
    pieces.loadingAdPopup->SetActive(false);
    pieces.mrecHideable->SetActive(false);

    const auto units = std::make_shared<ApplovinConfig>(
        ApplovinConfig{"app-secret", "inter-unit", "reward-unit", "banner-unit", "aoa-unit", "mrec-unit"});
    SceneObject& analytics = root.AddChild("Analytics");
    analytics.Add<AppsflyerObject>(
        AppsflyerObject::Settings{.devKey = "dev-secret", .isDebug = true, .getConversionData = true});
    root.Add<AdManager>(
        AdManager::Parts{overlay.Add<UtilityCanvas>(pieces), analytics.Add<AnalyticController>(analytics)},
        AdManager::Settings{units, std::make_shared<AdmobConfig>()});
    root.AddChild("Consent").Add<Game::GDPRScript>(Game::GDPRScript::Settings());
  }
};

}  // namespace TellurinSDK::Ads::Runtime
