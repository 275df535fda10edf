#pragma once

#include "core/prelude.h"
#include "engine/widgets/text/text_style.h"

/// The colours and text styles of every screen. Sizes are units of a 1080 × 1920 canvas.
namespace Brokkel::App::Theme {

inline constexpr Color kNavy = Color::Hex(0x1F2A4D);   ///< Outlines, and ink on light ground.
inline constexpr Color kGold = Color::Hex(0xFFD23C);   ///< Money.
inline constexpr Color kGreen = Color::Hex(0x62D63F);  ///< Going on.
inline constexpr Color kBlue = Color::Hex(0x38A8FF);   ///< An advertisement.
inline constexpr Color kRed = Color::Hex(0xFF5A52);
inline constexpr Color kOrange = Color::Hex(0xFF9A2E);
inline constexpr Color kGrey = Color::Hex(0xA3AFC9);
inline constexpr Color kCream = Color::Hex(0xFFF6E0);   ///< The inside of panels and cards.
inline constexpr Color kSand = Color::Hex(0xF0DDB4);    ///< A patch on cream.
inline constexpr Color kShade = kNavy.WithAlpha(0.7f);  ///< Behind text that lies over the world.
inline constexpr Color kDim = Color::Hex(0x0E1430, 0.75f);

inline constexpr TextStyle kHeadline{.typeface = Typeface::Title, .size = 140, .outline = kNavy};
inline constexpr TextStyle kTitle = kHeadline.Sized(84);
inline constexpr TextStyle kText{.size = 56, .outline = kNavy};
inline constexpr TextStyle kSmall = kText.Sized(40);
inline constexpr TextStyle kMoney = kText.Colored(kGold);
/// Running text on a panel.
inline constexpr TextStyle kInk{.size = 52, .color = kNavy, .wrap = true};

/// The least width and height of anything that is touched.
inline constexpr float kTouchSize = 120;

}  // namespace Brokkel::App::Theme
