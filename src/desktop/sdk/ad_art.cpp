/*
 * Paints the made-up advertisements and the consent form, and tells where their buttons lie.
 * Layouts are written in the units of a sheet with its origin in the middle. Sheet turns these
 * into pixels, Pen paints through it, and the Paint functions lay patches, pictures and text from
 * back to front. OnScreen uses the same sheet as the card and the form, so touch areas match what
 * is painted.
 */
#include "desktop/sdk/ad_art.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/graphics/screen.h"

namespace Desktop::AdArt {

using namespace Engine;
using Platform::AdFormat;

namespace {

constexpr Vec2 kScreenSheet{360, 640};
constexpr Vec2 kBannerSheet{360, 50};

constexpr Color kInk = Color::Hex(0x232B45);
constexpr Color kFaintInk = Color::Hex(0x667090);
constexpr Color kBackdrop = Color::Hex(0x0E1430);
constexpr Color kSlate = Color::Hex(0x39436B);
constexpr Color kGreen = Color::Hex(0x3FB950);
constexpr Color kYellow = Color::Hex(0xFFD23C);

/// All made up.
struct Advertiser {
  const char* name;
  const char* slogan;
  const char* offer;
  const char* picture;
  Color color;
};

const Advertiser& AdvertiserOf(AdFormat format) {
  // The format's value is the index, so the rows must keep the enum's order, and a sixth format
  // would need a row of its own.
  static constexpr Advertiser kByFormat[] = {
      {"Puddle Pals", "Adopt a duckling. It follows you everywhere.", "Meet the ducks", "icons/heart.png",
       Color::Hex(0x22B8B0)},
      {"Snail Derby", "The slowest race you will ever win.", "Pick a snail", "icons/trophy.png",
       Color::Hex(0x8462F0)},
      {"Hum Along", "Songs for the shower", "Listen", "icons/music.png", Color::Hex(0xF0609A)},
      {"Cosy Burrows", "Holiday homes for moles", "Dig in", "icons/home.png", Color::Hex(0xF58B3C)},
      {"Starlight Bakery", "Warm buns, baked while you sleep.", "Have a sniff", "icons/star_on.png",
       Color::Hex(0x3F7FF0)},
  };
  return kByFormat[size_t(format)];
}

/// Maps a sheet onto the largest part of an area that has its shape.
struct Sheet {
  // The smaller of the two ratios keeps the whole sheet inside the area. On a screen of 1080 ×
  // 2400, the 360 × 640 sheet gets min(3, 3.75) = 3 pixels to a unit, around the centre (540,
  // 1200).
  Sheet(const Rect& area, Vec2 size)
      : origin(area.Centre()), unit(std::min(area.size.x / size.x, area.size.y / size.y)) {}

  // Boxes are given by their centre, and a Rect by its lower left corner, hence the half size. At
  // 3 pixels to a unit around (540, 1200), the close button has its centre at (942, 2034), is 144
  // wide and starts at (870, 1962).
  Rect Place(const Box& box) const {
    const Vec2 size = Vec2(box.width, box.height) * unit;
    return {origin + Vec2(box.x, box.y) * unit - size / 2.0f, size};
  }

  Vec2 origin;
  float unit;
};

/// Paints on a sheet, in the sheet's units.
struct Pen {
  void Patch(const Box& box, float radius, Color color) const {
    painter.RoundedRectangle(sheet.Place(box), radius * sheet.unit, color);
  }

  void Picture(const Box& box, const char* file, Color tint = kWhite) const {
    const Texture& texture = *LoadTexture(file);
    painter.Picture(FitInside(sheet.Place(box), texture), texture, tint);
  }

  void Text(const Box& box, std::string_view text, const TextStyle& style) const {
    // The style's size is in sheet units too, so it must be scaled along with the box.
    painter.Text(sheet.Place(box), text, style.Sized(style.size * sheet.unit));
  }

  void Button(const Box& box, std::string_view text, Color color, Color ink = kWhite) const {
    // The face is shorter than the button and raised by half the difference, so their tops meet
    // and a darker lip shows below. At a height of 36 the lip is 3, and the face is 33 high and
    // 1.5 further up. The darker patch has to be painted first.
    const float lip = box.height / 12;
    const Box face{box.x, box.y + lip / 2, box.width, box.height - lip};
    Patch(box, box.height / 3, Mix(color, kBlack, 0.25f));
    Patch(face, box.height / 3, color);
    Text(face, text, {.size = box.height * 0.42f, .color = ink});
  }

  void TestMark(const Box& box) const {
    Patch(box, box.height / 2, kYellow);
    Text(box, "Test ad", {.size = box.height * 0.66f, .color = kInk});
  }

  /// The advertiser's picture in front of rays of light.
  void Hero(float y, float size, const Advertiser& advertiser, float swell = 1) const {
    // The rays go first, to lie behind the picture. Only the picture swells.
    Picture({0, y, size, size}, "effects/sunburst.png", kWhite.WithAlpha(0.45f));
    Picture({0, y, size * 0.55f * swell, size * 0.55f * swell}, advertiser.picture);
  }

  const Painter& painter;
  Sheet sheet;
};

Rect WholeScreen() {
  return {Vec2(0), Screen::Size()};
}

TextStyle Headline(float size) {
  return {.typeface = Typeface::Title, .size = size, .color = kInk};
}

TextStyle Copy(float size) {
  return {.size = size, .color = kFaintInk, .wrap = true};
}

void PaintCountdown(const Pen& pen, float seconds, float rewardSeconds) {
  constexpr Box kTrack{0, -284, 240, 10};
  // Reaches zero at the same moment as AdStage starts to count the reward as earned. Rounding up
  // keeps "Reward in 0" from showing: with 3.8 seconds left it says 4.
  const float left = rewardSeconds - seconds;
  const std::string text =
      left > 0 ? fmt::format("Reward in {:.0f}", std::ceil(left)) : "Reward earned! Tap to collect";
  pen.Text({0, -259, 320, 28}, text, {.size = 19, .color = left > 0 ? kWhite : kYellow});

  // The bar starts as wide as it is high, so that its round ends fit, and grows to the whole
  // track. Halfway it is 125 wide with its centre at -57.5, which keeps its left end at -120, the
  // track's own. A card without a countdown takes the full width and doesn't divide by zero.
  const float width = glm::mix(kTrack.height, kTrack.width, left > 0 ? seconds / rewardSeconds : 1);
  pen.Patch(kTrack, kTrack.height, kSlate);
  pen.Patch({(width - kTrack.width) / 2, kTrack.y, width, kTrack.height}, kTrack.height, kYellow);
}

}  // namespace

Rect OnScreen(const Box& box) {
  return Sheet(WholeScreen(), kScreenSheet).Place(box);
}

void PaintCard(const Painter& painter, AdFormat format, float seconds, float rewardSeconds) {
  const Advertiser& advertiser = AdvertiserOf(format);
  const Pen pen{painter, {WholeScreen(), kScreenSheet}};
  painter.Rectangle(WholeScreen(), kBackdrop.WithAlpha(0.94f));

  pen.TestMark({-119, kCloseButton.y, 78, 26});
  pen.Patch(kCloseButton, kCloseButton.width, kSlate);
  pen.Picture({kCloseButton.x, kCloseButton.y, 26, 26}, "icons/close.png");

  pen.Patch({0, 6, 316, 472}, 26, kWhite);
  pen.Patch({0, 98, 296, 268}, 18, advertiser.color);
  // The picture swells and shrinks by 4 percent, about once in 1.6 seconds.
  pen.Hero(98, 264, advertiser, 1 + 0.04f * std::sin(seconds * 4));
  pen.Text({0, -68, 284, 44}, advertiser.name, Headline(32));
  pen.Text({0, -114, 250, 48}, advertiser.slogan, Copy(17));
  pen.Button(kOfferButton, advertiser.offer, advertiser.color);

  if (format == AdFormat::Rewarded) return PaintCountdown(pen, seconds, rewardSeconds);
  pen.Text({0, -266, 320, 28}, "Tap to continue", {.size = 19});
}

void PaintBanner(const Painter& painter, const Rect& rect) {
  const Advertiser& advertiser = AdvertiserOf(AdFormat::Banner);
  const Pen pen{painter, {rect, kBannerSheet}};
  // Fills the whole strip, because the sheet may not. In a strip of 1440 × 150 pixels the height
  // limits the unit to 3, and the content takes the middle 1080.
  painter.Rectangle(rect, kWhite);
  pen.Patch({-153, 0, 40, 40}, 10, advertiser.color);
  pen.Picture({-153, 0, 28, 28}, advertiser.picture);
  pen.Text({-55, 9, 140, 24}, advertiser.name, Headline(17).Aligned(TextAlign::Left));
  pen.Text({-55, -11, 140, 18}, advertiser.slogan, Copy(12).Aligned(TextAlign::Left));
  pen.TestMark({54, 0, 52, 18});
  pen.Button({131, 0, 82, 36}, advertiser.offer, advertiser.color);
}

void PaintMrec(const Painter& painter, const Rect& rect) {
  const Advertiser& advertiser = AdvertiserOf(AdFormat::Mrec);
  const Pen pen{painter, {rect, Vec2(Platform::kMrecSize)}};
  // Nothing is painted behind this patch, so the game shows at its rounded corners.
  pen.Patch({0, 0, 300, 250}, 14, kWhite);
  pen.Patch({0, 35, 286, 166}, 9, advertiser.color);
  pen.Hero(35, 164, advertiser);
  pen.TestMark({-107, 101, 56, 19});
  pen.Text({-46, -74, 180, 30}, advertiser.name, Headline(22).Aligned(TextAlign::Left));
  pen.Text({-46, -100, 180, 20}, advertiser.slogan, Copy(14).Aligned(TextAlign::Left));
  pen.Button({94, -86, 88, 42}, advertiser.offer, advertiser.color);
}

void PaintConsentForm(const Painter& painter) {
  const Pen pen{painter, {WholeScreen(), kScreenSheet}};
  painter.Rectangle(WholeScreen(), kBackdrop.WithAlpha(0.75f));
  pen.Patch({0, -8, 304, 360}, 26, kWhite);
  // A radius of half the width makes a disc. It rises 38 units above the form's top edge at 172,
  // and leaves a white ring of 6 around the coloured disc.
  pen.Patch({0, 168, 84, 84}, 42, kWhite);
  pen.Patch({0, 168, 72, 72}, 36, AdvertiserOf(AdFormat::AppOpen).color);
  pen.Picture({0, 169, 46, 46}, "icons/lock.png");
  pen.Text({0, 102, 264, 40}, "Your privacy", Headline(30));
  pen.Text({0, 16, 256, 120},
           "Advertisements keep this game free. May we and our partners use data from this device to choose "
           "them and to measure how they do? You can play either way.",
           Copy(16));
  pen.Button(kAcceptButton, "Accept", kGreen);
  pen.Button(kDeclineButton, "No, thanks", Color::Hex(0xE4E8F2), kInk);
}

}  // namespace Desktop::AdArt
