/*
 * Lays out the screen shown before a level, and the template for the nodes of its stage row. The
 * gold counter and the stage row hang on the root, while the settings button, the rank, the cards
 * and the start button share a room above the banner. That room's AlphaGroup goes to the coin
 * effect together with the gold bar, so the effect can reach both. The effect is made last and
 * lies in front of the rest.
 */
#include "app/screens/prepare_screen.h"

#include "app/screens/upgrade_cards.h"
#include "app/screens/window.h"
#include "engine/widgets/row_layout.h"
#include "ui/common/ad_margin.h"
#include "ui/level/state_node.h"
#include "ui/upgrades/start_game_button.h"

namespace Brokkel::App {
namespace {

using namespace Runtime::UI;

// Shared by the stage row's height and the nodes, so that a node fills the row from top to bottom.
constexpr float kNodeSide = 92;

struct GoldCounter {
  GoldStatBar& bar;
  SceneObject& coin;
};

GoldCounter AddGoldCounter(SceneObject& parent) {
  SceneObject& pill = AddPill(parent, At(Anchor::kTopLeft, {205, -95}, {310, 92})).Object();
  Image& coin = AddIcon(pill, At(Anchor::kLeft, {34, 0}, Vec2(116)), "coin");
  Label& gold = AddLabel(pill, Inset(100, 0, 26, 0), "", Theme::kMoney.Sized(62));
  // Hangs under the pill: its top is 100 - 45 = 55 below the pill's middle, 9 units clear of the
  // pill's lower edge at 46.
  Label& delta =
      AddLabel(pill, At({-10, -100}, {260, 90}), "", Theme::kText.Sized(76).Colored(Theme::kGreen));
  Hidden(delta.Object());
  return {pill.Add<GoldStatBar>(GoldStatBar::Parts{gold, delta}), coin.Object()};
}

GetCoinFX& AddCoinEffect(SceneObject& parent, const GoldCounter& counter, AlphaGroup& buttons) {
  SceneObject& effect = AddWidget(parent, "GetCoinFX");
  // The particles start inactive under an active parent, and GetCoinFX sits on that parent, so
  // hiding the coins does not disable it. They head for the coin icon of the gold counter.
  auto& coins = Hidden(AddWidget(effect, "Coins", At({0, -100}, Vec2(120))))
                    .Add<ScreenParticles>(ScreenParticles::Settings{.texture = LoadTexture("icons/coin.png"),
                                                                    .count = 22,
                                                                    .emitSeconds = 0.35f,
                                                                    .lifetime = {0.8f, 0.95f},
                                                                    .size = {80, 116},
                                                                    .speed = {500, 1300},
                                                                    .drag = 4,
                                                                    .target = counter.coin});
  return effect.Add<GetCoinFX>(GetCoinFX::Parts{buttons, coins, counter.bar});
}

SceneObject& AddStageRow(SceneObject& parent) {
  SceneObject& road = AddPill(parent, At(Anchor::kTop, {0, -212}, {390, 24}), Theme::kNavy).Object();
  // Wider and taller than the 390 by 24 road that holds it. Both share a middle, so the nodes
  // stand out above and below the road.
  SceneObject& row = AddWidget(road, "Stage", At({0, 0}, {520, kNodeSide}));
  row.Add<RowLayout>(34);
  return row;
}

Button& AddStartButton(SceneObject& parent) {
  SceneObject& holder = AddWidget(parent, "StartHolder", At(Anchor::kBottom, {0, 102}, {560, 156}));
  // The holder pulses and the button just fills it, which leaves the button's own scale free for
  // other uses.
  Pulse(holder, 1.04f, 0.7f);
  const ThemedButton start = AddButton(holder, "Start", Inset(), Tone::Green);
  AddLabel(start.face, Inset(30, 16, 30, 0), "PLAY", Theme::kTitle.Sized(92));
  start.object.Add<StartGameButton>();
  return start.button;
}

}  // namespace

PrepareScreen AddPrepareScreen(SceneObject& parent) {
  SceneObject& root = AddWidget(parent, "PrepareUI");
  const GoldCounter counter = AddGoldCounter(root);
  SceneObject& stageRow = AddStageRow(root);

  SceneObject& buttons = AddRoomAboveAds(root, AdMargin::kBannerDp);
  const ThemedButton settings =
      AddRoundButton(buttons, "Settings", At(Anchor::kTopRight, {-100, -98}, Vec2(136)), Tone::Cream, "gear");
  // Spans 556 to 640 from the bottom, just above the upgrade row, which ends at 370 + 182 = 552.
  AddRankDisplay(buttons, At(Anchor::kBottom, {0, 598}, {1000, 84}));
  // The second lesson lets touches through this rectangle, so it must not reach the start button.
  SceneObject& upgradeRow = AddWidget(buttons, "Upgrades", At(Anchor::kBottom, {0, 370}, {1060, 364}));
  auto upgradeButtons = AddUpgradeCards(upgradeRow);
  // Its top is at 102 + 78 = 180, or about 183 at the peak of the pulse. The upgrade row begins at
  // 370 - 182 = 188, so moving or enlarging either one must keep this gap.
  Button& start = AddStartButton(buttons);

  // The group is on the room alone, so fading it leaves the gold counter and the stage row as they
  // are.
  GetCoinFX& coinEffect = AddCoinEffect(root, counter, buttons.Add<AlphaGroup>());
  return {root, stageRow, settings.object, coinEffect, std::move(upgradeButtons), WidgetRect::Of(upgradeRow),
          start};
}

Template StageNodeTemplate() {
  return Template("StateNode", [](SceneObject& node) {
    WidgetRect::Of(node).SetSize(Vec2(kNodeSide));
    AddPill(node, Inset(), Theme::kNavy);
    AddPill(node, Inset(8), Theme::kCream);

    SceneObject& current = AddWidget(node, "Current", Inset(8));
    AddPill(current, Inset(), Theme::kGold);
    // The arrow points up from below the node. At full pulse it is 69 high and its top is 49.5
    // below the middle, still clear of the node's edge at 46.
    Pulse(AddIcon(current, At({0, -84}, Vec2(60)), "arrow_up").Object(), 1.15f, 0.5f);
    // Made after the gold disc of the current node, so the check and the skull stay visible on top
    // of it.
    SceneObject& passed = AddWidget(node, "Passed", Inset(14));
    AddIcon(passed, Inset(), "check");
    SceneObject& boss = AddWidget(node, "Boss", Inset(15));
    AddIcon(boss, Inset(), "skull");
    node.Add<StateNode>(StateNode::Parts{passed, current, boss});
  });
}

}  // namespace Brokkel::App
