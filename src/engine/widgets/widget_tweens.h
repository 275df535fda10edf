#pragma once

#include "engine/timing/tween.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/image.h"

namespace Engine {

// The target of these is the component.
Tween TweenAlpha(AlphaGroup& group, float to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenFill(Image& image, float to, float seconds);

// The target of these is the rectangle's object, as with every tween of a pose.
Tween TweenAnchoredPosition(WidgetRect& rect, Vec2 to, float seconds);
Tween TweenAnchoredX(WidgetRect& rect, float to, float seconds);

}  // namespace Engine
