/*
 * Builds tweens from a getter and setter pair for widget properties. Most go through
 * TweenProperty, which binds member functions to their owner; the single-axis one supplies its own
 * lambdas.
 */
#include "engine/widgets/widget_tweens.h"

namespace Engine {
namespace {

template <class T, class Value>
Tween TweenProperty(const Tracked& target, T& owner, Value (T::*get)() const, void (T::*set)(Value), Value to,
                    float seconds) {
  // Both bound functions hold the owner's address, so the owner must exist whenever the tween
  // calls them.
  return TweenValue(target, std::bind_front(get, &owner), std::bind_front(set, &owner), to, seconds);
}

}  // namespace

Tween TweenAlpha(AlphaGroup& group, float to, float seconds) {
  return TweenProperty(group, group, &AlphaGroup::Alpha, &AlphaGroup::SetAlpha, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
  return TweenProperty(graphic, graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenFill(Image& image, float to, float seconds) {
  return TweenProperty(image, image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween TweenAnchoredPosition(WidgetRect& rect, Vec2 to, float seconds) {
  return TweenProperty(rect.Object(), rect, &WidgetRect::AnchoredPosition, &WidgetRect::SetAnchoredPosition,
                       to, seconds);
}

Tween TweenAnchoredX(WidgetRect& rect, float to, float seconds) {
  const auto get = [&rect] { return rect.AnchoredPosition().x; };
  // Reads y afresh at each step, so a change made to it by other code during the tween is kept.
  const auto set = [&rect](float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); };
  return TweenValue(rect.Object(), get, set, to, seconds);
}

}  // namespace Engine
