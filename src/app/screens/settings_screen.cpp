/*
 * Builds the settings window from three rows that look alike and differ in their controller type,
 * plus the buttons to close it and to rate the game. A row's controller gets the movable and
 * switchable parts of its switch and receives its clicks directly. SettingUIHandler on the root
 * gets the other two buttons.
 */
#include "app/screens/settings_screen.h"

#include "app/screens/window.h"
#include "ui/common/ad_margin.h"
#include "ui/settings/switches.h"

namespace Brokkel::App {
namespace {

using namespace Runtime::UI;

// The handle is 96 wide on a face of 200, so at 52 it spans 4 to 100 and ends flush with the face.
constexpr float kHandleTravel = 52;  ///< From the middle of a switch.

SettingToggleController::Parts AddSwitchLook(SceneObject& face) {
  AddPill(face, Inset(), Theme::kNavy);
  SceneObject& on = AddPill(face, Inset(7), Theme::kGreen).Object();
  AddLabel(on, At({-42, 1}, {84, 60}), "ON", Theme::kSmall);
  // Lies over the green look and hides it while active, so the green one need not be switched and
  // is not handed over. Each caption sits on the side that the handle leaves free.
  SceneObject& off = AddPill(face, Inset(7), Theme::kGrey).Object();
  AddLabel(off, At({42, 1}, {84, 60}), "OFF", Theme::kSmall);

  SceneObject& handle = AddPill(face, At({kHandleTravel, 0}, Vec2(96)), Theme::kNavy).Object();
  AddPill(handle, Inset(7), kWhite);
  // The grey pill covers the white one in the same way, and is handed over with the grey look as
  // its counterpart on the handle.
  return {WidgetRect::Of(handle), AddPill(handle, Inset(7), Color::Hex(0xDDE3F0)).Object(), off};
}

template <class Controller>
void AddSwitchRow(SceneObject& panel, float y, const std::string& text, const std::string& icon) {
  SceneObject& row = AddPatch(panel, At(Anchor::kTop, {0, y}, {740, 128}), Theme::kSand).Object();
  AddIcon(row, At(Anchor::kLeft, {76, 0}, Vec2(92)), icon);
  AddLabel(row, Inset(150, 0, 250, 0), text, Theme::kInk.Sized(60).Aligned(TextAlign::Left));

  // The caption also names the object, as in "MusicSwitch", so changing the text renames the
  // button.
  const ThemedButton toggle = AddBareButton(row, text + "Switch", At(Anchor::kRight, {-126, 0}, {200, 92}));
  auto& controller = toggle.object.Add<Controller>(AddSwitchLook(toggle.face));
  toggle.button.OnClick.Subscribe(controller, [&controller] { controller.OnClick(); });
}

}  // namespace

SettingUIHandler& AddSettingsWindow(SceneObject& parent) {
  const auto [root, panel] = AddWindow(parent, "SettingsWindow", "Settings", {860, 780}, AdMargin::kMrecDp);
  // Rows are 144 apart and 128 high, which leaves gaps of 16. The last ends 532 below the top, 33
  // above the rate button.
  AddSwitchRow<MusicController>(panel, -180, "Music", "music");
  AddSwitchRow<SoundController>(panel, -324, "Sound", "sound");
  AddSwitchRow<VibrateController>(panel, -468, "Vibration", "vibration");

  const ThemedButton rateUs = AddButton(panel, "RateUs", At(Anchor::kBottom, {0, 140}, {460, 150}),
                                        Tone::Green, "Rate us", "star_on");
  return root.Add<SettingUIHandler>(
      SettingUIHandler::Parts{AddCloseButton(panel, "SettingsClose").button, rateUs.button});
}

}  // namespace Brokkel::App
