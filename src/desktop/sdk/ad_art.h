#pragma once

#include "engine/widgets/painter.h"
#include "platform/sdk/ad_report.h"

namespace Desktop::AdArt {

/// A rectangle by its centre, y up. The card and the form are laid out on a sheet of 360 × 640, whose middle
/// is the origin.
struct Box {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

inline constexpr Box kCloseButton{134, 278, 48, 48};
inline constexpr Box kOfferButton{0, -176, 220, 56};
inline constexpr Box kAcceptButton{0, -84, 248, 52};
inline constexpr Box kDeclineButton{0, -142, 248, 46};

/// Where a box of that sheet lies, in pixels.
Engine::Rect OnScreen(const Box& box);

void PaintCard(const Engine::Painter& painter, Platform::AdFormat format, float seconds, float rewardSeconds);
void PaintBanner(const Engine::Painter& painter, const Engine::Rect& rect);
void PaintMrec(const Engine::Painter& painter, const Engine::Rect& rect);
void PaintConsentForm(const Engine::Painter& painter);

}  // namespace Desktop::AdArt
