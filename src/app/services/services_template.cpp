/*
 * Describes the object tree of the long-lived services: analytics, the advertisement kit with its
 * overlay canvas, consent and notifications. The overlay's pieces are built first, most of them
 * hidden, and are then handed by reference to the component that controls them. The settings are
 * read when the template is made, not when it is built.
 */
#include "app/services/services_template.h"

#include "adskit/analytics/analytic_controller.h"
#include "adskit/overlay/back_app_ads.h"
#include "adskit/overlay/floating_and_fade_out_text.h"
#include "adskit/overlay/panel_no_internet.h"
#include "adskit/overlay/utility_canvas.h"
#include "adskit/utils/rotator.h"
#include "app/notifications/notification_helper.h"
#include "app/services/kit_settings.h"
#include "app/theme/controls.h"

namespace Brokkel::App {
namespace {

using namespace TellurinSDK::Ads::Runtime;

/// Over every screen, and over the fade between scenes.
constexpr int kOverlayOrder = 2000;

// Callers go on adding children and components to the object while it is inactive.
SceneObject& AddHidden(SceneObject& parent, std::string name) {
  SceneObject& object = AddWidget(parent, std::move(name));
  object.SetActive(false);
  return object;
}

// Dresses the template's own root, not a child of it, so the root gets its layer and place here.
// The label starts empty and is handed to the component.
void BuildToast(SceneObject& root) {
  root.SetLayer(kUiLayer);
  WidgetRect::Of(root).Place(At({0, 0}, {1000, 140}));
  root.Add<FloatingAndFadeOutText>(AddLabel(root, Inset(), "", Theme::kTitle));
}

SceneObject& AddLoadingPopup(SceneObject& canvas) {
  SceneObject& popup = AddHidden(canvas, "LoadingAdPopup");
  AddDim(popup);
  AddIcon(popup, At({0, 60}, Vec2(180)), "spinner")
      .Object()
      .Add<Rotator>(Rotator::Settings{.shouldReset = true, .speed = -3.6f});
  AddLabel(popup, At({0, -110}, {800, 90}), "Loading ad...");
  return popup;
}

/// Stands on the top right corner of a rectangle at the bottom of the screen.
SceneObject& AddMrecCloseButton(SceneObject& canvas) {
  // The button is centred 390 right of the middle and 820 up. Being 120 wide, it covers 330 to 450
  // across and 760 to 880 in height, so its centre marks the corner.
  const ThemedButton close =
      AddRoundButton(canvas, "MrecHideable", At(Anchor::kBottom, {390, 820}, Vec2(120)), Tone::Red, "close");
  // MrecHideClick is a static member, which lets it be subscribed here although the UtilityCanvas
  // component is only added at the end of AddOverlay.
  close.button.OnClick.Subscribe(canvas, UtilityCanvas::MrecHideClick);
  // Hidden by hand, since AddRoundButton makes the object and AddHidden isn't involved.
  close.object.SetActive(false);
  return close.object;
}

// The image catches the pointer, so the screens behind can't be pressed while the cover is shown.
SceneObject& AddCover(SceneObject& canvas, std::string name, Color color) {
  SceneObject& cover = AddHidden(canvas, std::move(name));
  cover.Add<Image>(Image::Settings{.color = color, .rayTarget = true});
  return cover;
}

void AddResumeCover(SceneObject& canvas) {
  SceneObject& cover = AddCover(canvas, "BackAppAds", Theme::kNavy);
  AddIcon(cover, At({0, 140}, Vec2(520)), "emblem");
  AddLabel(cover, At({0, -240}, {900, 140}), "Welcome back!", Theme::kTitle);
  cover.Add<BackAppAds>();
}

// The component sits on the holder, which stays active, and only the content starts hidden. The
// resume cover differs: there the component is on the hidden object itself.
void AddNoInternetPanel(SceneObject& canvas) {
  SceneObject& holder = AddWidget(canvas, "PanelNoInternet");
  SceneObject& content = AddHidden(holder, "Content");
  AddDim(content);
  SceneObject& panel = AddPanel(content, At({0, 0}, {860, 900}), "No connection");
  AddIcon(panel, At({0, 190}, Vec2(260)), "wifi_off");
  AddLabel(panel, At({0, -50}, {700, 180}), "Turn on Wi-Fi or mobile data to keep playing.", Theme::kInk);
  const ThemedButton ok = AddButton(panel, "BtnOk", At({0, -270}, {420, 160}), Tone::Green, "OK");
  holder.Add<PanelNoInternet>(PanelNoInternet::Parts{content, ok.button});
}

// Later children lie over earlier ones, so the connection panel comes above the loading popup, and
// that above the black screen. The UtilityCanvas component goes on last because its parts refer to
// objects made here.
UtilityCanvas& AddOverlay(SceneObject& root) {
  SceneObject& canvas = root.AddChild("UtilityCanvas");
  MakeCanvas(canvas, kOverlayOrder);
  UtilityCanvas::Parts parts{.adNotReadyTextPrefab = Template("AdNotReadyText", BuildToast)};
  parts.mrecHideable = AddMrecCloseButton(canvas);
  parts.blackScreen = AddCover(canvas, "BlackScreen", kBlack);
  AddResumeCover(canvas);
  parts.loadingAdPopup = AddLoadingPopup(canvas);
  AddNoInternetPanel(canvas);
  return canvas.Add<UtilityCanvas>(std::move(parts));
}

void Build(SceneObject& root, const KitSettings& settings) {
  SceneObject& analytics = root.AddChild("Analytics");
  analytics.Add<AppsflyerObject>(settings.measurement);
  // Values in braces are evaluated from left to right, so the overlay is complete before
  // AnalyticController is added. AppsflyerObject is already on the analytics object by then.
  root.Add<AdManager>(AdManager::Parts{AddOverlay(root), analytics.Add<AnalyticController>(analytics)},
                      settings.ads);
  root.AddChild("Consent").Add<Game::GDPRScript>(settings.consent);

  SceneObject& notifications = root.AddChild("Notifications");
  notifications.Add<NotificationHelper>();
  notifications.Add<NotificationManager>(settings.notifications);
}

}  // namespace

Template ServicesTemplate() {
  // The capture runs Load at once, so bad data throws here and not in the middle of building. The
  // lambda owns its copy of the settings.
  return {"Services", [settings = KitSettings::Load()](SceneObject& root) { Build(root, settings); }};
}

}  // namespace Brokkel::App
