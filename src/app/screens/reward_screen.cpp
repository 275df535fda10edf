/*
 * Builds the window for a completed level: the reward, a gauge of multipliers, and buttons to
 * collect or to watch a video for more. Each step stores its widgets in one EndGameWindow::Parts,
 * which goes to the component at the end, so new parts must be set before that. The window clears
 * both ads, and a marker shows where the middle of the medium rectangle belongs.
 */
#include "app/screens/reward_screen.h"

#include <array>

#include "app/screens/window.h"
#include "ui/common/ad_margin.h"

namespace Brokkel::App {
namespace {

using namespace Runtime::UI;

// Leaves 4 dp between the banner and the medium rectangle. The window's margin and the ad's marker
// both build on it, which keeps them in step.
constexpr float kMrecBottomDp = AdMargin::kBannerDp + 4;

/// A multiplier's stretch of the gauge, which reaches so far to either side of the middle.
struct Zone {
  const char* text;
  float reach;
  Color color;
};

// Must run from the widest to the narrowest, as each zone is painted over the last and AddGauge
// picks the bounds by index. What stays visible is x5 up to 55 from the middle, x4 up to 165, x3
// up to 280 and x2 up to 400.
constexpr std::array<Zone, 4> kZones{{{"x2", 400, Theme::kBlue},
                                      {"x3", 280, Theme::kGreen},
                                      {"x4", 165, Theme::kOrange},
                                      {"x5", 55, Theme::kRed}}};

/// Paints the zones from the widest to the narrowest, and gives the window the arrow and their bounds.
void AddGauge(SceneObject& panel, EndGameWindow::Parts& parts) {
  constexpr float kHeight = 84;
  SceneObject& gauge =
      AddPatch(panel, At(Anchor::kTop, {0, -372}, {2 * kZones[0].reach + 16, kHeight + 16}), Theme::kNavy, 36)
          .Object();
  for (size_t i = 0; i < kZones.size(); ++i) {
    const Zone& zone = kZones.at(i);
    const bool isMiddle = i + 1 == kZones.size();
    // A navy line at each edge: for x3 the divider reaches 283 and the patch over it 277, which
    // leaves 6 units centred on 280. The widest zone borders on the gauge's own rim and needs
    // none.
    if (i > 0)
      AddWidget(gauge, "Divider", At({0, 0}, {2 * zone.reach + 6, kHeight}))
          .Add<Image>(Image::Settings{.color = Theme::kNavy});
    AddPatch(gauge, At({0, 0}, {2 * zone.reach - (i > 0 ? 6 : 0), kHeight}), zone.color, i == 0 ? 28 : 2);

    // Halfway between this zone's edge and the next one's: x2 goes at (400 + 280) / 2 = 340, with
    // a twin at -340. The middle zone has one label at 0, and no next zone for at() to find.
    const float x = isMiddle ? 0 : (zone.reach + kZones.at(i + 1).reach) / 2;
    AddLabel(gauge, At({x, 2}, {110, kHeight}), zone.text);
    if (!isMiddle) AddLabel(gauge, At({-x, 2}, {110, kHeight}), zone.text);
  }

  // Points without size on the right-hand edges. The gauge is symmetrical, so the left-hand edges
  // are the same distances negated.
  const auto addBound = [&gauge](const Zone& zone) {
    return &AddWidget(gauge, "Bound", At({zone.reach, 0}, Vec2(0)));
  };
  parts.x3bound = addBound(kZones[1]);
  parts.x4bound = addBound(kZones[2]);
  parts.x5bound = addBound(kZones[3]);
  // Starts 25 units inside the left end, at -375. Its lower edge is at 68 - 38 = 30, so it
  // overlaps the zones, whose tops are at 42, by 12 units.
  parts.arrow = &AddWidget(gauge, "Arrow", At({25 - kZones[0].reach, 68}, Vec2(76)));
  AddIcon(*parts.arrow, Inset(), "arrow_down");
}

/// Returns the label of the amount.
Label& AddOffer(const ThemedButton& button, std::string caption, const std::string& icon) {
  AddIcon(button.face, At(Anchor::kLeft, {88, 8}, Vec2(104)), icon);
  // The caption goes above the amount, as the second inset is the bottom one. The button itself is
  // made without text, which leaves the face free for both.
  AddLabel(button.face, Inset(150, 108, 30, 16), std::move(caption), Theme::kSmall.Sized(44));
  return AddLabel(button.face, Inset(150, 30, 30, 66), "", Theme::kMoney.Sized(76));
}

}  // namespace

EndGameWindow& AddRewardWindow(SceneObject& parent) {
  const auto [root, panel] =
      AddWindow(parent, "RewardWindow", "Level complete!", {960, 700}, kMrecBottomDp + AdMargin::kMrecDp);
  EndGameWindow::Parts parts;

  AddSunburst(panel, At(Anchor::kTop, {-150, -180}, Vec2(260)), Theme::kGold);
  AddIcon(panel, At(Anchor::kTop, {-150, -180}, Vec2(160)), "coin_pile");
  parts.rewardTxt = AddLabel(panel, At(Anchor::kTop, {150, -180}, {400, 140}), "",
                             Theme::kHeadline.Sized(120).Colored(Theme::kGold).Aligned(TextAlign::Left));
  AddGauge(panel, parts);

  parts.nextLevelBtn =
      AddButton(panel, "RewardTake", At(Anchor::kBottom, {-240, 152}, {340, 180}), Tone::Green, "Collect")
          .button;
  const ThemedButton multiply =
      AddButton(panel, "RewardMultiply", At(Anchor::kBottom, {182, 152}, {456, 180}), Tone::Blue);
  parts.rewardBtn = multiply.button;
  parts.rewardMultiTxt = AddOffer(multiply, "Watch and get", "video");

  // This room's lower edge lies at the middle of the medium rectangle, and the marker sits on that
  // edge. The ad is measured in dp, so AdMargin does the placing. Hanging from the root keeps the
  // marker out of the panel's scaling.
  SceneObject& aboveMrecCentre = AddRoomAboveAds(root, kMrecBottomDp + AdMargin::kMrecDp / 2);
  parts.mrecPos = AddWidget(aboveMrecCentre, "MrecPos", At(Anchor::kBottom, {0, 0}, Vec2(0)));
  return root.Add<EndGameWindow>(parts);
}

}  // namespace Brokkel::App
