/*
 * Keeps the card, the views and the consent question, paints them, and turns touches into their
 * callbacks. Targets lists what can be touched at this moment, topmost first. Press remembers the
 * area under a finger, and Release taps if the same area is still there. Nothing is cached between
 * touches, so the areas follow the screen and the views.
 */
#include "desktop/sdk/ad_stage.h"

#include <utility>

#include "desktop/sdk/ad_art.h"
#include "engine/graphics/screen.h"

namespace Desktop {

using namespace Engine;
using Platform::AdFormat;

namespace {

constexpr float kBannerHeight = 50;  ///< Dp.

Rect RectOf(const AdStage::View& view) {
  const float dp = Screen::Dpi() / Platform::kBaseDpi;
  const Vec2 screen = Screen::Size();
  const Vec2 size =
      view.format == AdFormat::Mrec ? Vec2(Platform::kMrecSize) * dp : Vec2(screen.x, kBannerHeight * dp);
  // The anchor shares out the free room from the top, and the next line flips y. At 3 pixels to a
  // dp on 1080 × 2400, a banner is 1080 × 150. The default anchor puts its top at 2250, and so its
  // bottom at 0.
  const Vec2 topLeft = (screen - size) * view.spot.anchor + view.spot.offset * dp;
  return {{topLeft.x, screen.y - topLeft.y - size.y}, size};
}

}  // namespace

std::optional<AdFormat> AdStage::CardFormat() const {
  return card ? std::optional(card->format) : std::nullopt;
}

bool AdStage::IsRewardEarned() const {
  return CardFormat() == AdFormat::Rewarded && cardSeconds >= card->rewardSeconds;
}

Rect AdStage::CloseButton() {
  return AdArt::OnScreen(AdArt::kCloseButton);
}

Rect AdStage::OfferButton() {
  return AdArt::OnScreen(AdArt::kOfferButton);
}

Rect AdStage::AcceptButton() {
  return AdArt::OnScreen(AdArt::kAcceptButton);
}

Rect AdStage::DeclineButton() {
  return AdArt::OnScreen(AdArt::kDeclineButton);
}

std::optional<Rect> AdStage::ViewRect(AdFormat format) const {
  for (const auto& view : SeenViews()) {
    if (view->format == format) return RectOf(*view);
  }
  return std::nullopt;
}

bool AdStage::TryOpen(Card newCard) {
  if (card) return false;
  card = std::move(newCard);
  cardSeconds = 0;
  return true;
}

void AdStage::CloseCard() {
  const bool rewardEarned = IsRewardEarned();
  // The card is taken off the stage before its callback runs, so the callback can open the next
  // one. The reward has to be worked out before that.
  std::exchange(card, std::nullopt)->onClose(rewardEarned);
}

void AdStage::Add(const std::shared_ptr<View>& view) {
  // The stage holds views weakly, and drops the entries of those that are gone when a new one
  // comes.
  std::erase_if(views, [](const auto& earlier) { return earlier.expired(); });
  views.push_back(view);
}

std::vector<std::shared_ptr<AdStage::View>> AdStage::SeenViews() const {
  std::vector<std::shared_ptr<View>> seen;
  for (const auto& entry : views) {
    if (const auto view = entry.lock(); view && view->isSeen) seen.push_back(view);
  }
  return seen;
}

std::vector<AdStage::Target> AdStage::Targets() {
  const Rect everywhere{Vec2(0), Screen::Size()};
  if (card) {
    const std::function<void()> close = [this] { CloseCard(); };
    return {{CloseButton(), close},
            {OfferButton(), card->onClick},
            {everywhere, cardSeconds >= card->rewardSeconds ? close : nullptr}};
  }
  if (IsAskingConsent()) {
    const auto answer = [this](bool accepted) {
      // Clears the question before answering it, so the callback may ask again.
      return [this, accepted] { std::exchange(onConsentAnswered, nullptr)(accepted); };
    };
    return {{AcceptButton(), answer(true)}, {DeclineButton(), answer(false)}, {everywhere}};
  }
  std::vector<Target> targets;
  // Later views go in front, as Paint draws them over earlier ones.
  for (const auto& view : SeenViews()) targets.insert(targets.begin(), {RectOf(*view), view->onClick});
  return targets;
}

std::optional<AdStage::Target> AdStage::TargetAt(Vec2 position) {
  for (Target& target : Targets()) {
    if (target.area.Contains(position)) return std::move(target);
  }
  return std::nullopt;
}

bool AdStage::Press(int64_t finger, Vec2 position) {
  pressed.erase(finger);
  const auto target = TargetAt(position);
  if (target) pressed[finger] = target->area;
  return target.has_value();
}

bool AdStage::Release(int64_t finger, Vec2 position) {
  // A finger that came down on the stage stays the stage's, even if it slid off and nothing is
  // tapped.
  const auto press = pressed.extract(finger);
  if (!press) return false;
  const auto target = TargetAt(position);
  // Targets are made anew each time, so they are compared by area. If the view moved or the card
  // closed meanwhile, the tap is dropped.
  const bool isSameTarget =
      target && target->area.min == press.mapped().min && target->area.size == press.mapped().size;
  if (isSameTarget && target->tap) target->tap();
  return true;
}

void AdStage::Paint(const Painter& painter) const {
  if (card) return AdArt::PaintCard(painter, card->format, cardSeconds, card->rewardSeconds);
  for (const auto& view : SeenViews()) {
    (view->format == AdFormat::Mrec ? AdArt::PaintMrec : AdArt::PaintBanner)(painter, RectOf(*view));
  }
  if (IsAskingConsent()) AdArt::PaintConsentForm(painter);
}

}  // namespace Desktop
