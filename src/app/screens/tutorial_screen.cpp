/*
 * Builds the visuals of the lessons and joins them with widgets of the prepare and playing
 * screens, which must therefore be built first. The hints, the hand, the spotlight and the upgrade
 * dimming are each hidden inside one inactive "Lesson" object. TutorialWindow sits on that
 * object's active parent and gets everything through its Parts, so it can show a piece by
 * activating both the lesson and the piece.
 */
#include "app/screens/tutorial_screen.h"

#include "app/screens/window.h"
#include "engine/widgets/hole_mask.h"
#include "ui/common/popup_scale.h"
#include "ui/tutorial/tutorial_window.h"

namespace Brokkel::App {
namespace {

using namespace Runtime::UI;

constexpr Vec2 kHintSize{940, 230};
constexpr Color kLessonDim = Theme::kDim.WithAlpha(0.68f);

/// A card below the level's heading, clear of all that a lesson points at.
SceneObject& AddHint(SceneObject& parent, std::string name, const std::string& icon, std::string heading,
                     std::string text) {
  SceneObject& hint = AddWidget(parent, std::move(name), At(Anchor::kTop, {0, -410}, kHintSize));
  hint.Add<PopupScale>(PopupScale::Settings{.activeOnEnable = true});
  AddCard(hint, Inset());
  AddIcon(hint, At(Anchor::kLeft, {116, 8}, Vec2(150)), icon);
  // Insets run left, bottom, right, top. In a card 230 high the heading fills 124 to 208 and the
  // text 36 to 122, so they do not overlap.
  AddLabel(hint, Inset(216, 124, 36, 22), std::move(heading),
           Theme::kTitle.Sized(64).Colored(Theme::kGold).Aligned(TextAlign::Left));
  AddLabel(hint, Inset(216, 36, 36, 108), std::move(text), Theme::kInk.Sized(46).Aligned(TextAlign::Left));
  return hint;
}

SceneObject& AddZoomHint(SceneObject& parent) {
  // Wraps the card and the pinch icon, so that one object shows or hides both.
  SceneObject& zoom = AddWidget(parent, "ZoomHint");
  AddHint(zoom, "Hint", "mouse_wheel", "Zoom in", "Pinch out, or roll the mouse wheel");
  Pulse(AddIcon(zoom, At({0, 0}, Vec2(320)), "pinch").Object(), 1.35f, 0.7f);
  return zoom;
}

/// Its origin is the tip of its finger.
SceneObject& AddHand(SceneObject& parent) {
  // Has no size, so placing the hand places its fingertip, with the ring centred on the same
  // point.
  SceneObject& hand = AddWidget(parent, "Hand", At({0, 0}, Vec2(0)));
  Pulse(AddPicture(hand, At({0, 0}, Vec2(110)), "effects/ring.png").Object(), 1.5f, 0.45f);
  // The pivot is the fingertip's place in the picture, about 51 units from the left and 157 from
  // the bottom of 176. A new picture needs a new pivot.
  SceneObject& glove = AddIcon(hand, {.pivot = {0.29f, 0.89f}, .size = Vec2(176)}, "hand").Object();
  Pulse(glove, 0.85f, 0.45f);
  return hand;
}

UnmaskController& AddSpotlight(SceneObject& parent) {
  SceneObject& spotlight = Hidden(AddWidget(parent, "Spotlight"));
  WidgetRect& hole = WidgetRect::Of(AddWidget(spotlight, "Hole", At({0, 0}, Vec2(0))));
  // Two masks share one hole and so stay aligned: a clear one here and a dark one on the child.
  // The child can be switched off alone, which removes the dimming but keeps the clear mask.
  spotlight.Add<HoleMask>(hole, kTransparent);
  SceneObject& dim = AddWidget(spotlight, "Dim");
  dim.Add<HoleMask>(hole, kLessonDim);
  return spotlight.Add<UnmaskController>(UnmaskController::Parts{hole, dim});
}

AlphaGroup& AddUpgradeDim(SceneObject& parent, WidgetRect& upgradeRow) {
  AlphaGroup& dim = AddGroup(parent, "UpgradeDim");
  // The hole is the prepare screen's own row, not a copy of its rectangle, so there is no second
  // set of numbers to keep in step.
  Hidden(dim.Object()).Add<HoleMask>(upgradeRow, kLessonDim);
  SceneObject& hint =
      AddHint(dim.Object(), "UpgradeHint", "arrow_up", "Upgrade your guns", "Tap a card to spend your gold");
  // AddHint places a card near the top; this moves it to 60 above the middle.
  WidgetRect::Of(hint).Place(At({0, 60}, kHintSize));
  return dim;
}

}  // namespace

void AddTutorial(SceneObject& parent, const PrepareScreen& prepare, const PlayingScreen& playing) {
  SceneObject& tutorial = AddWidget(parent, "Tutorial");
  SceneObject& content = Hidden(AddWidget(tutorial, "Lesson"));

  // From the back to the front.
  TutorialWindow::Parts parts;
  parts.content = content;
  parts.prepareSceneDimed = AddUpgradeDim(content, prepare.upgradeRow);
  parts.unmaskController = AddSpotlight(content);
  parts.zoomVisual = Hidden(AddZoomHint(content));
  parts.rotateHint = Hidden(
      AddHint(content, "RotateHint", "rotate_right", "Fly around", "Press and hold the arrow on the right"));
  parts.tapHoldTxt =
      Hidden(AddHint(content, "ShootHint", "crosshair", "Open fire!", "Tap or click the building, and hold"));
  parts.swapHint = Hidden(
      AddHint(content, "SwapHint", "swap", "Out of rockets?", "Swap guns: it's faster than reloading"));
  // Made last, to lie in front of the dimming and the hints.
  parts.hanTut = Hidden(AddHand(content));

  parts.getCoinFX = prepare.coinEffect;
  // `prepare` is const, so its list is not moved from and remains usable by the caller.
  parts.upgradeBtns = prepare.upgradeButtons;
  parts.startGameBtn = prepare.startButton;
  parts.rightControlBtn = playing.rotateRightButton;
  // The screen keeps this button as a scene object, so its Button component has to be looked up.
  parts.machineBtn = playing.machineGunButton.Get<Button>();
  // Comes last because it moves `parts` away; anything set afterwards would not reach the window.
  tutorial.Add<TutorialWindow>(std::move(parts), TutorialWindow::Settings{.startGameSize = {640, 200}});
}

}  // namespace Brokkel::App
