/*
 * Makes the passive pieces of a screen, nearly all through AddImage or AddWidget. SlicedShape
 * supplies the look of stretchable shapes, and Rounded adapts it to a given corner radius. Bars
 * and rings are a track with a fill as its child, and the caller gets the fill, to set its amount.
 */
#include "app/theme/pieces.h"

namespace Brokkel::App {

namespace {

constexpr float kUnitsPerTexel = 0.5f;  ///< The shapes are drawn at twice their size.
constexpr float kStretchedTexels = 4;
// More than half the height of the 1920 canvas, so the ends of a shape come out as round as its
// rectangle allows.
constexpr float kFullyRound = 1000;
constexpr float kRibbonHeight = 180;
constexpr float kRibbonMargin = 90;  ///< Leaves the corner of the panel to a close button.
constexpr float kTrackRim = 9;

Image& AddImage(SceneObject& parent, std::string name, const Placement& place, Image::Settings look) {
  return AddWidget(parent, std::move(name), place).Add<Image>(std::move(look));
}

Image::Settings Rounded(const std::string& shape, Color color, float radius) {
  Image::Settings look = SlicedShape(shape);
  look.color = color;
  // Chosen so that the border is drawn as wide as the radius. With a border of 48 texels and a
  // radius of 32 the scale is 2/3, and 48 × 2/3 = 32. This replaces the usual kUnitsPerTexel, and
  // the border must not be zero.
  look.borderScale = radius / look.border.x;
  return look;
}

}  // namespace

Canvas& MakeCanvas(SceneObject& object, int sortOrder) {
  return Canvas::AddTo(object, {.sortOrder = sortOrder});
}

AlphaGroup& AddGroup(SceneObject& parent, std::string name, const Placement& place) {
  return AddWidget(parent, std::move(name), place).Add<AlphaGroup>();
}

Image& AddDim(SceneObject& parent) {
  return AddImage(parent, "Dim", Inset(), {.color = Theme::kDim, .rayTarget = true});
}

SceneObject& AddPanel(SceneObject& parent, const Placement& place, std::string title) {
  Image& panel = AddImage(parent, "Panel", place, SlicedShape("panel"));
  panel.SetRayTarget(true);
  if (!title.empty()) {
    // The anchors span the panel's width, so the horizontal size is added to that width: a panel
    // of 860 gets a ribbon of 860 - 180 = 680. Both anchors have the same height, so the vertical
    // size is absolute and centred on the top edge.
    const Placement acrossTop{.anchorMin = Anchor::kTopLeft,
                              .anchorMax = Anchor::kTopRight,
                              .size = {-2 * kRibbonMargin, kRibbonHeight}};
    AddRibbon(panel.Object(), acrossTop, std::move(title));
  }
  return panel.Object();
}

Label& AddRibbon(SceneObject& parent, const Placement& place, std::string title) {
  Image& ribbon = AddImage(parent, "Ribbon", place, SlicedShape("ribbon"));
  // The larger bottom margin lifts the title's centre (52 - 12) / 2 = 20 units above the middle of
  // the ribbon.
  return AddLabel(ribbon.Object(), Inset(88, 52, 88, 12), std::move(title), Theme::kTitle);
}

Image& AddCard(SceneObject& parent, const Placement& place) {
  return AddImage(parent, "Card", place, SlicedShape("button_cream"));
}

Image& AddPatch(SceneObject& parent, const Placement& place, Color color, float radius) {
  return AddImage(parent, "Patch", place, Rounded("disc", color, radius));
}

Image& AddPill(SceneObject& parent, const Placement& place, Color color) {
  return AddPatch(parent, place, color, kFullyRound);
}

Label& AddLabel(SceneObject& parent, const Placement& place, std::string text, const TextStyle& style) {
  return AddWidget(parent, "Label", place).Add<Label>(std::move(text), style);
}

Image& AddIcon(SceneObject& parent, const Placement& place, const std::string& icon) {
  return AddPicture(parent, place, icon.empty() ? "" : "icons/" + icon + ".png");
}

// An empty file name gives a null texture and never reaches LoadTexture. AddIcon relies on this
// when its own name is empty.
Image& AddPicture(SceneObject& parent, const Placement& place, const std::string& file, Color tint) {
  return AddImage(
      parent, "Picture", place,
      {.texture = file.empty() ? nullptr : LoadTexture(file), .color = tint, .fit = Image::Fit::KeepAspect});
}

// The fill is inset by the rim, so the track shows all round it even when full.
Image& AddProgressBar(SceneObject& parent, const Placement& place, Color color) {
  Image& track = AddImage(parent, "Bar", place, Rounded("bar_track", kWhite, kFullyRound));
  return AddImage(track.Object(), "Fill", Inset(kTrackRim), Rounded("bar_fill", color, kFullyRound));
}

// Both images cover the same rectangle and keep their aspect, so they stay aligned even if the
// place isn't square. Unlike the bar, the fill has no inset.
Image& AddProgressRing(SceneObject& parent, const Placement& place, Color color) {
  Image& track = AddPicture(parent, place, "theme/ring_track.png");
  return AddImage(track.Object(), "Fill", Inset(),
                  {.texture = LoadTexture("theme/ring_fill.png"),
                   .color = color,
                   .fit = Image::Fit::KeepAspect,
                   .fill = Image::Fill::Ring});
}

// The border leaves kStretchedTexels in the middle to stretch. A texture 100 texels wide gets
// borders of (100 - 4) / 2 = 48, drawn 24 units wide at half scale. A shape must therefore be
// larger than 4 texels each way.
Image::Settings SlicedShape(const std::string& shape) {
  const std::shared_ptr<const Texture> texture = LoadTexture("theme/" + shape + ".png");
  return {.texture = texture,
          .fit = Image::Fit::Sliced,
          .border = (Vec2(texture->Size()) - kStretchedTexels) / 2.0f,
          .borderScale = kUnitsPerTexel};
}

}  // namespace Brokkel::App
