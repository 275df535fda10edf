/*
 * Builds the debug window and the button that opens it, and connects their clicks to one
 * CheatUIHandler. The fields are made while the handler is constructed, as it needs them in its
 * Parts; the buttons are wired afterwards, as they need the handler.
 */
#include "app/screens/debug_screen.h"

#include "app/screens/window.h"
#include "ui/common/ad_margin.h"
#include "ui/settings/cheat_ui_handler.h"

namespace Brokkel::App {

using namespace Runtime::UI;

void AddDebugPanel(SceneObject& parent, std::vector<Ref<AlphaGroup>> hideable) {
  // Hangs on the parent and not on the window, so that it doesn't vanish when the window is
  // closed.
  const ThemedButton open =
      AddRoundButton(parent, "Debug", At(Anchor::kTopRight, {-100, -244}, Vec2(104)), Tone::Grey, "wrench");
  const Window window = AddWindow(parent, "DebugWindow", "Debug", {860, 640}, AdMargin::kMrecDp);
  // Returns a pointer, which is how the handler's Parts take the fields.
  const auto addField = [&](std::string name, float y, std::string placeholder) {
    return &AddTextField(window.panel, std::move(name), At(Anchor::kTop, {-150, y}, {440, 130}),
                         std::move(placeholder), {.maxLength = 12});
  };
  auto& cheats =
      window.root.Add<CheatUIHandler>(CheatUIHandler::Parts{.hideElements = std::move(hideable),
                                                            .levelTxt = addField("DebugLevel", -190, "Level"),
                                                            .moneyTxt = addField("DebugGold", -345, "Gold")});

  // The member pointer is captured by value because the parameter is gone by the time of a click.
  // The handler is captured by reference and must outlive the buttons' use.
  const auto wire = [&cheats](const ThemedButton& button, void (CheatUIHandler::*action)() const) {
    WireClick(button, cheats, [&cheats, action] { (cheats.*action)(); });
  };
  const auto addButton = [&](std::string name, Vec2 position, float width, Tone tone, std::string text) {
    return AddButton(window.panel, std::move(name), At(Anchor::kTop, position, {width, 130}), tone,
                     std::move(text));
  };
  wire(open, &CheatUIHandler::TurnOn);
  wire(AddCloseButton(window.panel, "DebugClose"), &CheatUIHandler::CloseBtn);
  // Shares its y with the level field to form a row: the field, 440 wide around -150, ends at 70,
  // and this button, 280 wide around 230, starts at 90.
  wire(addButton("DebugToLevel", {230, -190}, 280, Tone::Green, "Go"), &CheatUIHandler::ToLevelBtn);
  wire(addButton("DebugSetGold", {230, -345}, 280, Tone::Gold, "Set"), &CheatUIHandler::SaveMoneyBtn);
  wire(addButton("DebugHideUI", {-190, -510}, 360, Tone::Grey, "Hide UI"), &CheatUIHandler::TurnOffUI);
  wire(addButton("DebugShowUI", {190, -510}, 360, Tone::Grey, "Show UI"), &CheatUIHandler::TurnOnUI);
}

}  // namespace Brokkel::App
