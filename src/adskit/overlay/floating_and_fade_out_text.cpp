/*
 * Plays a rise and a fade of equal length together, and the end of the rise destroys the object.
 */
#include "adskit/overlay/floating_and_fade_out_text.h"

#include "engine/widgets/widget_tweens.h"

namespace TellurinSDK::Ads::Runtime::Utils {
namespace {

constexpr float kSeconds = 1;
constexpr Vec2 kRise{0, 200};

}  // namespace

void FloatingAndFadeOutText::Play(std::string text) {
  WidgetRect& rect = WidgetRect::Of(Object());
  _text->SetText(std::move(text));
  Object().SetActive(true);
  // InQuart follows the fourth power: halfway through, 0.5^4, or about 6%, of the fade is done, so
  // the text stays readable.
  TweenAlpha(*_text, 0, kSeconds).SetEase(Ease::InQuart);
  TweenAnchoredPosition(rect, rect.AnchoredPosition() + kRise, kSeconds).OnComplete([this] {
    Object().Destroy();
  });
}

}  // namespace TellurinSDK::Ads::Runtime::Utils
