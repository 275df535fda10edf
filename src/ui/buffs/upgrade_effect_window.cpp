/*
 * ShowWith fills the card, puts it back into its starting state and starts Pop_IE. That routine
 * waits for the pop and the flight, then hands over to Flip_IE, which turns the card and finally
 * deactivates the object. Whoever opened the window can take that deactivation as the end of the
 * effect.
 */
#include "ui/buffs/upgrade_effect_window.h"

#include "engine/scene/object_tweens.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/common/star_progress.h"

namespace Brokkel::Runtime::UI {
namespace {

constexpr int kStars = 3;
constexpr int kFlips = 4;
constexpr Vec3 kPoppedScale{1.2f, 1.2f, 1};

// Seconds.
constexpr float kPopDelay = 0.3f;
constexpr float kMove = 0.5f;
constexpr float kDim = 0.3f;
constexpr float kHalfFlip = 0.2f;

}  // namespace

void UpgradeEffectWindow::ShowWith(const Data& data) {
  parts.icon->SetTexture(data.icon);
  parts.priceTxt->SetText(std::to_string(data.price));
  parts.titleTxt->SetText(data.title);
  parts.card->SetPosition(data.pos);
  // An earlier run ends with the card at width 0 and the dimming at full alpha, so both are reset
  // here.
  parts.card->SetLocalScale(Vec3(1));
  parts.dimedCanvasGroup->SetAlpha(0);
  ChangeState(CardState::Front);
  Object().SetActive(true);
  Start(Pop_IE());
}

void UpgradeEffectWindow::OnCreate() {
  const Ref<StarProgress> starProgress = Object().FindInChildren<StarProgress>();
  starProgress->UpdateMaxStar(kStars);
  starProgress->UpdateStar(kStars);
}

void UpgradeEffectWindow::ChangeState(CardState side) {
  cardState = side;
  for (const CardRefer& entry : parts.cardRefers) {
    // The default entries in Parts have no object, so empty references are skipped.
    if (entry.refer) entry.refer->SetActive(entry.state == side);
  }
}

Routine UpgradeEffectWindow::Pop_IE() {
  const Tween pop = TweenScale(*parts.card, kPoppedScale, kMove).SetDelay(kPopDelay).SetEase(Ease::OutBack);
  co_await pop;

  // The three tweens run side by side for the same time, so waiting for the last covers them all.
  // X overshoots while Y moves evenly, which bends the path.
  TweenScale(*parts.card, Vec3(1), kMove);
  TweenLocalX(*parts.card, 0, kMove).SetEase(Ease::OutBack);
  const Tween flight = TweenLocalY(*parts.card, 0, kMove).SetEase(Ease::Linear);
  co_await flight;
  co_await Flip_IE();
}

// Four flips of two 0.2 second halves take 1.6 seconds, and the closing half turn makes it 1.8.
Routine UpgradeEffectWindow::Flip_IE() {
  TweenAlpha(*parts.dimedCanvasGroup, 1, kDim);
  for (int flip = 0; flip < kFlips; ++flip) {
    co_await TurnCard(0);
    // The sides are swapped at width 0, where the change can't be seen. An even number of flips
    // ends on the front.
    ChangeState(cardState == CardState::Front ? CardState::Back : CardState::Front);
    co_await TurnCard(1);
  }
  co_await TurnCard(0);
  Object().SetActive(false);
}

Tween UpgradeEffectWindow::TurnCard(float width) const {
  return TweenScale(*parts.card, {width, 1, 1}, kHalfFlip).SetEase(Ease::InOutCubic);
}

}  // namespace Brokkel::Runtime::UI
