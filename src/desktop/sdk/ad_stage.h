#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdk/ad_report.h"

namespace Engine {
class Painter;
}

namespace Desktop {

/// What the SDK stand-ins show over the game: banners and rectangles, the consent form, and a full-screen
/// card. It answers touches, and says where to put them. Rectangles are in pixels from the bottom left, for
/// the screen as it is now. Main thread only.
class AdStage {
 public:
  using Rect = Engine::Rect;
  using Vec2 = Engine::Vec2;

  struct Card {
    Platform::AdFormat format = Platform::AdFormat::Interstitial;
    float rewardSeconds = 0;
    std::function<void()> onClick;
    std::function<void(bool rewardEarned)> onClose;
  };

  /// Where a view stands.
  struct Spot {
    Vec2 anchor{0.5f, 1};  ///< A share of the free room, from the top left.
    Vec2 offset{0};        ///< Dp, y down.
  };

  struct View {
    Platform::AdFormat format = Platform::AdFormat::Banner;
    Spot spot;
    bool isSeen = false;
    std::function<void()> onClick;
  };

  // What is on the screen

  std::optional<Platform::AdFormat> CardFormat() const;
  /// A rewarded card has counted down. The reward is reported when it closes.
  bool IsRewardEarned() const;
  /// Closes the card at any time. Once nothing counts down, so does a tap anywhere but on the offer.
  static Rect CloseButton();
  /// Clicks the card's advertisement.
  static Rect OfferButton();

  bool IsAskingConsent() const { return bool(onConsentAnswered); }
  static Rect AcceptButton();
  static Rect DeclineButton();

  /// Of the banner or the rectangle, if one is seen. A tap on it is a click.
  std::optional<Rect> ViewRect(Platform::AdFormat format) const;

  // For the stand-ins

  /// Fails if there is a card already.
  bool TryOpen(Card newCard);
  /// Shows the view whenever it says so, for as long as it lasts.
  void Add(const std::shared_ptr<View>& view);
  void AskConsent(std::function<void(bool accepted)> onAnswered) {
    onConsentAnswered = std::move(onAnswered);
  }

  // For the phone. Press and Release return whether the touch was the stage's.

  void Step(float seconds) { cardSeconds += seconds; }
  bool Press(int64_t finger, Vec2 position);
  bool Holds(int64_t finger) const { return pressed.contains(finger); }
  bool Release(int64_t finger, Vec2 position);
  void Paint(const Engine::Painter& painter) const;

 private:
  struct Target {
    Rect area;
    std::function<void()> tap;  ///< Empty if it only blocks.
  };

  /// Topmost first.
  std::vector<Target> Targets();
  std::optional<Target> TargetAt(Vec2 position);
  std::vector<std::shared_ptr<View>> SeenViews() const;
  void CloseCard();

  std::optional<Card> card;
  float cardSeconds = 0;
  std::vector<std::weak_ptr<View>> views;
  std::function<void(bool)> onConsentAnswered;
  std::map<int64_t, Rect> pressed;  ///< The area that each finger came down on.
};

}  // namespace Desktop
