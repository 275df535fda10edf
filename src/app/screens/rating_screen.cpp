/*
 * Builds the rating popup and the feedback form, which the popup's controller is given so that it
 * can lead there. Each button here goes through WireClick, which plays the click sound and then
 * calls the star, the popup or the form that owns the click. Both windows start inactive.
 */
#include "app/screens/rating_screen.h"

#include <fmt/core.h>

#include "app/screens/window.h"
#include "core/data/app_settings.h"
#include "ui/common/ad_margin.h"
#include "ui/rating/rate_item.h"

namespace Brokkel::App {
namespace {

using namespace Runtime::UI;

constexpr Vec2 kWindowSize{900, 780};
constexpr int kStars = 5;
constexpr float kStarPitch = 152;

void AddStar(SceneObject& panel, int index) {
  // Centres the stars on the panel: indices 0, 2 and 4 give -304, 0 and 304. At 144 wide,
  // neighbours are 8 units apart.
  const float x = (float(index) - (kStars - 1) / 2.0f) * kStarPitch;
  const ThemedButton star =
      AddBareButton(panel, fmt::format("RateStar{}", index + 1), At(Anchor::kTop, {x, -310}, Vec2(144)));
  const RateItem::Parts looks{AddIcon(star.face, Inset(), "star_on").Object(),
                              AddIcon(star.face, Inset(), "star_off").Object()};
  // The item counts from 0, while the object's name counts from 1.
  auto& item = star.object.Add<RateItem>(looks, index);
  // `item` refers to the component itself, so the capture outlives this function. The item is also
  // the owner, which ends the subscription with it.
  WireClick(star, item, [&item] { item.OnClick(); });
}

RateFeedback& AddFeedbackWindow(SceneObject& parent) {
  const auto [root, panel] =
      AddWindow(parent, "FeedbackWindow", "Tell us more", kWindowSize, AdMargin::kMrecDp);
  AddLabel(panel, At(Anchor::kTop, {0, -150}, {760, 80}), "What could we do better?", Theme::kInk);
  TextInput& text = AddTextField(panel, "FeedbackText", At(Anchor::kTop, {0, -370}, {770, 330}),
                                 "Write here...", {.multiline = true});

  // On the window's root and not its panel, so that the controller sits on the object that shows
  // or hides the whole window, dimming included.
  auto& feedback =
      root.Add<RateFeedback>(text, RateFeedback::Settings{.endpoint = AppSettings::Get().feedbackEndpoint});
  WireClick(
      AddButton(panel, "FeedbackLater", At(Anchor::kBottom, {-200, 140}, {370, 150}), Tone::Grey, "Later"),
      feedback, [&feedback] { feedback.LasterBtnClick(); });
  WireClick(
      AddButton(panel, "FeedbackSend", At(Anchor::kBottom, {200, 140}, {370, 150}), Tone::Green, "Send"),
      feedback, [&feedback] { feedback.RateBtnClick(); });
  return feedback;
}

}  // namespace

RatePopupController& AddRatingWindows(SceneObject& parent) {
  const auto [root, panel] = AddWindow(parent, "RatePopup", "Having fun?", kWindowSize, AdMargin::kMrecDp);
  AddLabel(panel, At(Anchor::kTop, {0, -165}, {760, 80}), "Tap a star to rate Brokkel", Theme::kInk);
  for (int index = 0; index < kStars; ++index) AddStar(panel, index);

  // The form must exist before the controller that takes it. It is also made after the popup under
  // the same parent, and so opens in front.
  auto& popup = root.Add<RatePopupController>(AddFeedbackWindow(parent));
  WireClick(AddButton(panel, "RateSubmit", At(Anchor::kBottom, {0, 282}, {620, 150}), Tone::Green, "Submit"),
            popup, [&popup] { popup.Rate(); });
  WireClick(AddButton(panel, "RateNever", At(Anchor::kBottom, {-160, 124}, {300, 124}), Tone::Grey, "Never"),
            popup, [&popup] { popup.NeverBtn(); });
  WireClick(AddButton(panel, "RateLater", At(Anchor::kBottom, {160, 124}, {300, 124}), Tone::Grey, "Later"),
            popup, [&popup] { popup.LasterBtn(); });
  return popup;
}

}  // namespace Brokkel::App
