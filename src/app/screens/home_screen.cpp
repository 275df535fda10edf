/*
 * Builds the window that asks before the player leaves a level, and gives its two buttons to a
 * ConfirmRestartLevelUI on the window's root.
 */
#include "app/screens/home_screen.h"

#include "app/screens/window.h"
#include "ui/common/ad_margin.h"

namespace Brokkel::App {

using namespace Runtime::UI;

ConfirmRestartLevelUI& AddHomeWindow(SceneObject& parent) {
  const auto [root, panel] = AddWindow(parent, "HomeWindow", "Go home?", {880, 720}, AdMargin::kBannerDp);
  AddIcon(panel, At(Anchor::kTop, {0, -210}, Vec2(180)), "home");
  AddLabel(panel, At(Anchor::kTop, {0, -395}, {720, 150}),
           "You keep your gold, but the building will be rebuilt.", Theme::kInk);

  const ThemedButton yes =
      AddButton(panel, "HomeYes", At(Anchor::kBottom, {-195, 140}, {360, 150}), Tone::Red, "Leave");
  const ThemedButton no =
      AddButton(panel, "HomeNo", At(Anchor::kBottom, {195, 140}, {360, 150}), Tone::Green, "Stay");
  // Parts is filled by position, with the button to leave before the button to stay; swapping them
  // would swap the answers.
  return root.Add<ConfirmRestartLevelUI>(ConfirmRestartLevelUI::Parts{yes.button, no.button});
}

}  // namespace Brokkel::App
