/*
 * Builds the upgrade cards and the strip that shows the guns' rank. AddUpgradeCards makes a card
 * for each upgradeable stat and returns them in that order. Each card's StatUpgradeButton gets its
 * stat and the widgets that depend on it: icon, title, price, ad badge and the "MAX" cover. The
 * rank strip hands three rows of stars to one GunRankState.
 */
#include "app/screens/upgrade_cards.h"

#include "app/screens/window.h"
#include "ui/upgrades/gun_rank_state.h"

namespace Brokkel::App {
namespace {

using namespace Runtime::UI;

constexpr Vec2 kCardSize{324, 340};
// Leaves 340 - 324 = 16 units between cards.
constexpr float kCardPitch = 340;

// Returns the rim and not the fill, so whatever the caller adds to it comes after the fill and
// lies on top.
SceneObject& AddTag(SceneObject& parent, const Placement& place, Color color) {
  SceneObject& rim = AddPatch(parent, place, Theme::kNavy, 28).Object();
  AddPatch(rim, Inset(6), color, 22);
  return rim;
}

SceneObject& AddAdBadge(SceneObject& face) {
  SceneObject& badge = AddTag(face, At(Anchor::kTopRight, {-60, -140}, {92, 104}), Theme::kBlue);
  AddIcon(badge, At({0, 17}, Vec2(58)), "video");
  AddLabel(badge, At({0, -29}, {76, 36}), "FREE", Theme::kSmall.Sized(32));
  Pulse(badge, 1.08f, 0.6f);
  return badge;
}

StatUpgradeButton& AddUpgradeCard(SceneObject& row, float x, StatType stat) {
  // The name depends on the stat's, and at() throws if the stat has none.
  const std::string name = "Upgrade" + std::string(kStatTypeNames.at(size_t(stat)));
  const ThemedButton card = AddButton(row, name, At({x, 0}, kCardSize), Tone::Cream);

  SceneObject& heading =
      AddPatch(card.face, At(Anchor::kTop, {0, -48}, {288, 60}), Theme::kNavy, 24).Object();
  Label& title = AddLabel(heading, Inset(10, 0, 10, 0), "", Theme::kSmall);
  Image& icon = AddIcon(card.face, At(Anchor::kTop, {0, -136}, Vec2(104)), "");
  AddStarRow(card.face, At(Anchor::kTop, {0, -212}, {200, 44}));

  SceneObject& price = AddTag(card.face, At(Anchor::kBottom, {0, 66}, {280, 72}), Theme::kOrange);
  AddIcon(price, At(Anchor::kLeft, {52, 0}, Vec2(54)), "coin");
  Label& cost = AddLabel(price, Inset(84, 0, 40, 0), "", Theme::kText.Sized(52));
  // A child that fills the price tag and is made after the coin and the cost, so it covers both
  // while active.
  SceneObject& maxed = AddTag(price, Inset(), Theme::kGrey);
  AddLabel(maxed, Inset(), "MAX", Theme::kText.Sized(48));

  // The badge is made here, after the rest of the card, and so overlaps it in front.
  return card.object.Add<StatUpgradeButton>(
      StatUpgradeButton::Parts{icon, title, cost, AddAdBadge(card.face), maxed}, stat);
}

StarProgress& AddRankStars(SceneObject& pill, Vec2 anchor, float x, std::string caption) {
  // Caption and stars meet without overlapping: the caption spans 4 to 38 above the middle, the
  // stars 4 above to 36 below. Both fit in a strip of 84.
  AddLabel(pill, At(anchor, {x, 21}, {190, 34}), std::move(caption), Theme::kSmall.Sized(30));
  return AddStarRow(pill, At(anchor, {x, -16}, {180, 40}));
}

}  // namespace

std::vector<Ref<StatUpgradeButton>> AddUpgradeCards(SceneObject& row) {
  std::vector<Ref<StatUpgradeButton>> cards;
  // Starting one pitch left of the middle puts three cards at -340, 0 and 340. The start has to
  // change with the number of stats for the row to stay centred.
  float x = -kCardPitch;
  for (const StatType stat : GunStatSO::upgradeableStats) {
    cards.emplace_back(AddUpgradeCard(row, x, stat));
    x += kCardPitch;
  }
  return cards;
}

void AddRankDisplay(SceneObject& parent, const Placement& place) {
  SceneObject& pill = AddPill(parent, place, Theme::kNavy.WithAlpha(0.85f)).Object();
  // The side insets of 236 make room for the two ranks, whose captions reach 128 + 95 = 223 from
  // the ends.
  SceneObject& track = AddPill(pill, Inset(236, 10, 236, 10), kWhite.WithAlpha(0.16f)).Object();
  StarProgress& progress = AddStarRow(track, Inset(16, 5, 16, 5));
  StarProgress& rank = AddRankStars(pill, Anchor::kLeft, 128, "GUN RANK");
  StarProgress& nextRank = AddRankStars(pill, Anchor::kRight, -128, "NEXT");
  pill.Add<GunRankState>(GunRankState::Parts{progress, rank, nextRank});
}

}  // namespace Brokkel::App
