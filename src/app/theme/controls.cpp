/*
 * Builds the controls of the themed screens from the plain pieces. Every button starts in
 * AddBareButton, which separates the object that is touched from the face that is seen; the other
 * button functions then dress that face. Text fields and star rows combine pieces with the
 * component that runs them.
 */
#include "app/theme/controls.h"

#include <array>

#include "engine/widgets/row_layout.h"
#include "ui/common/press_detector.h"

namespace Brokkel::App {

namespace {

using Runtime::UI::PressDetector;
using Runtime::UI::Star;
using Runtime::UI::StarProgress;

// Indexed by the value of Tone, so the order must follow that enum. A new tone needs an entry
// here, or at() throws in LookOf.
constexpr std::array kShapeOfTone{"button_green", "button_blue", "button_gold",
                                  "button_red",   "button_grey", "button_cream"};

// Shares of a button's height.
constexpr float kTextShare = 0.42f;
constexpr float kIconShare = 0.6f;

constexpr float kLargestText = 84;
constexpr float kLift = 7;  ///< Centres what is on a button above its lip.
constexpr float kSideMargin = 30;

Vec2 SizeOf(const SceneObject& object) {
  return WidgetRect::Around(object).size;
}

Image::Settings LookOf(Tone tone) {
  return SlicedShape(kShapeOfTone.at(size_t(tone)));
}

Image& AddCentredIcon(SceneObject& face, const std::string& icon) {
  return AddIcon(face, At({0, kLift}, SizeOf(face) * kIconShare), icon);
}

// The lit star lies over the unlit one and starts hidden. The Star component is given only the lit
// one.
Template StarTemplate(float side) {
  return Template("Star", [side](SceneObject& star) {
    WidgetRect::Of(star).SetSize(Vec2(side));
    AddIcon(star, Inset(), "star_off");
    SceneObject& filled = AddIcon(star, Inset(), "star_on").Object();
    filled.SetActive(false);
    star.Add<Star>(Star::Parts{filled});
  });
}

}  // namespace

ThemedButton AddButton(SceneObject& parent, std::string name, const Placement& place, Tone tone,
                       std::string text, const std::string& icon) {
  ThemedButton made = AddBareButton(parent, std::move(name), place);
  made.face.Add<Image>(LookOf(tone));
  // Without a text the icon, if there is one, takes the middle of the face, and label stays null.
  if (text.empty()) {
    if (!icon.empty()) made.icon = &AddCentredIcon(made.face, icon);
    return made;
  }

  // Measured on the face, not on the touched object, which may be larger. A face 160 high gets an
  // icon of 96 and text of 67.2; from a height of 200 on, the text stays at 84.
  const float height = SizeOf(made.face).y;
  const float iconSide = icon.empty() ? 0 : height * kIconShare;
  if (!icon.empty()) {
    made.icon =
        &AddIcon(made.face, At(Anchor::kLeft, {kSideMargin + iconSide / 2, kLift}, Vec2(iconSide)), icon);
  }
  // The label begins just past the icon: 30 + 96 × 1.1 = 135.6 for an icon of 96, or 30 without
  // one. A bottom margin of twice kLift and none at the top raise the text's centre by kLift,
  // level with the icon.
  made.label = &AddLabel(made.face, Inset(kSideMargin + iconSide * 1.1f, 2 * kLift, kSideMargin, 0),
                         std::move(text), Theme::kText.Sized(std::min(height * kTextShare, kLargestText)));
  return made;
}

ThemedButton AddRoundButton(SceneObject& parent, std::string name, const Placement& place, Tone tone,
                            const std::string& icon) {
  ThemedButton made = AddBareButton(parent, std::move(name), place);
  // Takes only the texture and leaves out the slicing, so the whole shape is scaled and not just
  // stretched through its middle.
  made.face.Add<Image>(Image::Settings{.texture = LookOf(tone).texture});
  made.icon = &AddCentredIcon(made.face, icon);
  return made;
}

ThemedButton AddCloseButton(SceneObject& panel, std::string name) {
  // The centre lies 24 inside both edges. At 120 wide, the button reaches 84 into the panel and 36
  // beyond it.
  return AddRoundButton(panel, std::move(name), At(Anchor::kTopRight, {-24, -24}, Vec2(Theme::kTouchSize)),
                        Tone::Red, "close");
}

ThemedButton AddBareButton(SceneObject& parent, std::string name, const Placement& place) {
  SceneObject& object = AddWidget(parent, std::move(name), place);
  // What each side lacks to reach the touch size, never below zero. A place of 100 × 60 lacks 20 ×
  // 60: the object grows to 120 × 120, and margins of 10 and 30 bring the face back to 100 × 60.
  const Vec2 shortfall = glm::max(Theme::kTouchSize - SizeOf(object), 0.0f);
  WidgetRect::Of(object).SetSize(SizeOf(object) + shortfall);
  // Invisible, but it catches the pointer over the whole enlarged area, which the face may not
  // cover.
  object.Add<Image>(Image::Settings{.color = kTransparent, .rayTarget = true});

  SceneObject& face = AddWidget(object, "Face", Placement::Stretch(shortfall / 2.0f, shortfall / 2.0f));
  // Given the face to squash, so the area that can be touched keeps its size during a press.
  object.Add<PressDetector>(PressDetector::Settings(), face);
  return {object, object.Add<Button>(), face, nullptr, nullptr};
}

TextInput& AddTextField(SceneObject& parent, std::string name, const Placement& place,
                        std::string placeholder, TextInput::Settings settings) {
  SceneObject& field = AddWidget(parent, std::move(name), place);
  field.Add<Image>(SlicedShape("field")).SetRayTarget(true);

  TextStyle style = Theme::kInk.Aligned(TextAlign::Left);
  style.anchor = settings.multiline ? TextAnchor::Top : TextAnchor::Middle;
  style.wrap = settings.multiline;
  // Typed text has to appear as it is, without being read as markup.
  style.richText = false;
  // The hint has the same margins and style as the text, apart from colour, so typed words appear
  // exactly where the hint stood.
  Label& hint = AddLabel(field, Inset(kSideMargin), std::move(placeholder), style.Colored(Theme::kGrey));
  Label& text = AddLabel(field, Inset(kSideMargin), "", style);
  return field.Add<TextInput>(TextInput::Parts{text, hint.Object()}, settings);
}

StarProgress& AddStarRow(SceneObject& parent, const Placement& place) {
  SceneObject& row = AddWidget(parent, "Stars", place);
  row.Add<RowLayout>();
  // The stars' side is read from the row's height now, so resizing the row later doesn't change
  // the template.
  return row.Add<StarProgress>(StarProgress::Parts{StarTemplate(SizeOf(row).y)});
}

}  // namespace Brokkel::App
