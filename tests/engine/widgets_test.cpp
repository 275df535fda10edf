/*
 * Tests widgets through what a player would meet: where they lie, what a touch hits and what gets
 * drawn. The fixture's canvas matches the 1080 by 1920 screen one to one, with world positions
 * counted from its centre and screen points from its lower left corner, y upwards in both.
 * Positions, raycasts and Draw reflect a change at once, while row layouts and typing are given a
 * step first.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/template.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hole_mask.h"
#include "engine/widgets/overlay.h"
#include "engine/widgets/row_layout.h"
#include "engine/widgets/screen_particles.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/widget_tweens.h"
#include "tests/support/touches.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Swipe;
using Testing::Tap;

constexpr Vec2 kMiddle{540, 960};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  // Drops z, so world positions can be matched as well.
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

Placement Centred(Vec2 size, Vec2 position = Vec2(0)) {
  return Placement::At(Vec2(0.5f), position, size);
}

SceneObject& AddTarget(SceneObject& parent, std::string name, const Placement& place = Centred(Vec2(200))) {
  SceneObject& object = AddWidget(parent, std::move(name), place);
  object.Add<Image>(Image::Settings{.rayTarget = true});
  return object;
}

std::vector<std::string> NamesAt(Vec2 screenPoint) {
  std::vector<std::string> names;
  for (const Ref<SceneObject>& hit : Pointer::Raycast(screenPoint)) names.push_back(hit->Name());
  return names;
}

float AreaOf(const DrawList& list) {
  float twice = 0;
  for (const DrawList::Quad& quad : list.quads) {
    // Half the cross product of the diagonals is a quad's area: 200 by 100 gives 40000 / 2.
    // Overlapping quads count twice.
    twice +=
        glm::length(glm::cross(quad[2].position - quad[0].position, quad[3].position - quad[1].position));
  }
  return twice / 2;
}

class Widgets : public Testing::EngineTest {
 protected:
  DrawList Draw() {
    DrawList list;
    canvas.WorldCamera().Collect(list);
    return list;
  }

  SceneObject& root = SceneObject::Create("Canvas");
  Canvas& canvas = Canvas::AddTo(root);
};

TEST_F(Widgets, CanvasScalesToTheScreen) {
  // Without a match the smaller scale against 1080 by 1920 wins: 720 by 960 has 0.667 and 0.5,
  // giving 1440 by 1920. A match of 0 follows the width and 1 the height; 0.5 takes the geometric
  // mean, here of 1 and 0.25, so 1080 / 0.5 = 2160. A match stays set, so the cases without one
  // come first.
  const struct {
    Int2 screen;
    std::optional<float> match;
    Vec2 size;
  } cases[] = {{{540, 1260}, {}, {1080, 2520}},
               {{720, 960}, {}, {1440, 1920}},
               {{720, 960}, 0, {1080, 1440}},
               {{540, 1260}, 1, {822.86f, 1920}},
               {{1080, 480}, 0.5f, {2160, 960}}};
  for (const auto& c : cases) {
    if (c.match) canvas.SetMatch(*c.match);
    Screen::Resize(c.screen, 160);
    const WidgetRect& rect = WidgetRect::Of(root);
    EXPECT_THAT(rect.Size(), IsAt(c.size.x, c.size.y));
    EXPECT_THAT(canvas.WorldCamera().WorldToScreen(rect.WorldCorners()[2]), IsAt(c.screen.x, c.screen.y));
  }
}

// The inset's upper right corner is at (540 - 30, 960 - 40), and the plain object in between
// doesn't hide it from the widget below. After the resize the height is 1200 - 40 - 20 = 1140,
// though the inset was inactive meanwhile.
TEST_F(Widgets, AMovedWidgetKeepsItsDistanceFromItsAnchorThroughAResize) {
  SceneObject& inset = AddWidget(root, "Inset", Placement::Stretch({10, 20}, {30, 40}));
  SceneObject& corner = AddWidget(inset.AddChild("Plain"), "Corner", Placement::At({1, 1}, {0, 0}, {50, 50}));
  EXPECT_THAT(corner.Position(), IsAt(510, 920));

  corner.SetPosition({500, 900, 0});
  inset.SetActive(false);
  Screen::Resize({1080, 2400}, 160);
  EXPECT_THAT(WidgetRect::Of(corner).AnchoredPosition(), IsAt(-10, -20));
  EXPECT_THAT(corner.Position(), IsAt(500, 1140));
}

TEST_F(Widgets, LayoutIsRightWhileATemplateIsBeingBuilt) {
  Template("Screen", [](SceneObject& screen) {
    Canvas::AddTo(screen);
    // Checked inside the builder, before any step: the anchor at the top gives 960 - 60.
    EXPECT_THAT(AddWidget(screen, "Top", Placement::At({0.5f, 1}, {0, -60}, {9, 9})).Position(),
                IsAt(0, 900));
  }).Instantiate();
}

TEST_F(Widgets, RowCentresItsActiveChildrenAndSqueezesThemIntoItsWidth) {
  SceneObject& row = AddWidget(root, "Row", Centred({260, 100}));
  row.Add<RowLayout>(20.0f);
  for (int i = 0; i < 3; ++i) AddWidget(row, "Cell", Centred(Vec2(100)));
  Step();
  // Three cells and two gaps of 20 need 340 units, but the row has 260. The gaps give way, not the
  // cells: (260 - 300) / 2 = -20, so the centres are 80 apart.
  EXPECT_THAT(row.Child(0).Position(), IsAt(-80, 0));

  row.Child(1).SetActive(false);
  Step();
  EXPECT_THAT(row.Child(0).Position(), IsAt(-60, 0));
  EXPECT_THAT(row.Child(2).Position(), IsAt(60, 0));
}

// Later siblings lie over earlier ones and children over their parent, while a lower sort order
// comes last even if its canvas was made later. An alpha of 0 doesn't stop a hit. "Elsewhere"
// starts 1 unit to the right of the middle.
TEST_F(Widgets, RaycastGivesTheTargetsTopmostFirst) {
  SceneObject& lower = SceneObject::Create("Lower");
  Canvas::AddTo(lower, {.sortOrder = -1});
  AddTarget(lower, "On the lower canvas");
  AddTarget(AddTarget(root, "Parent"), "Child");
  AddTarget(root, "Faded").Add<AlphaGroup>(0.0f);
  AddTarget(root, "Not blocking").Add<AlphaGroup>(1.0f, false);
  AddTarget(root, "Inactive").SetActive(false);
  AddTarget(root, "Shrunk away").SetLocalScale(Vec3(0));
  AddTarget(root, "Elsewhere", Centred(Vec2(200), {101, 0}));
  AddWidget(root, "Decoration").Add<Image>(Image::Settings());

  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("Faded", "Child", "Parent", "On the lower canvas"));
}

TEST_F(Widgets, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  SceneObject& object = AddWidget(root, "Button");
  AddTarget(object, "Face");
  int clicks = 0;
  object.Add<Button>().OnClick.Subscribe(root, [&] { ++clicks; });

  // The face reaches 100 units from the middle on each axis, so 90 stays on it and 110 leaves it.
  Swipe(kMiddle, kMiddle + 90.0f);
  EXPECT_EQ(clicks, 1);

  Swipe(kMiddle, kMiddle + 110.0f);
  Swipe(kMiddle + 110.0f, kMiddle);
  Input::Press(0, kMiddle);
  Step();
  Input::CancelAll();
  Step(2);
  EXPECT_EQ(clicks, 1);

  for (const int finger : {0, 1}) Input::Press(finger, kMiddle);
  for (const int finger : {0, 1}) Input::Release(finger, kMiddle);
  Step(3);
  EXPECT_EQ(clicks, 2) << "two fingers at once are one click";

  AddTarget(root, "Cover");
  Tap(kMiddle);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, MaskBlocksEverythingButItsHole) {
  auto& hole = WidgetRect::Of(AddWidget(root, "Hole", Centred(Vec2(0))));
  AddWidget(root, "Mask").Add<HoleMask>(hole, kBlack);
  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("Mask"));

  // The mask follows the rect it was given, with no call on the mask itself. The hole is now
  // centred on screen point (540, 660), so a height of 750 is 90 above its centre, past the half
  // height of 75.
  hole.SetSize({350, 150});
  hole.Object().SetPosition({0, -300, 0});
  EXPECT_THAT(NamesAt({700, 660}), ElementsAre());
  EXPECT_THAT(NamesAt({700, 750}), ElementsAre("Mask"));
  // The expected area includes the hole's own 350 * 150 = 52500, so quads cover that part too.
  EXPECT_NEAR(AreaOf(Draw()), 1080 * 1920, 1) << "no gap and no overlap";
}

TEST_F(Widgets, CanvasDrawsModelsInTheirPlaceAndSkipsWhatIsFadedOut) {
  auto& group = AddTarget(root, "Behind").Add<AlphaGroup>(0.5f);
  const MeshData triangle{.positions = {kRight, kUp, kForward}, .indices = {0, 1, 2}};
  group.Object().AddChild("Model").Add<MeshRenderer>(std::make_shared<Mesh>(triangle),
                                                     std::make_shared<Material>());
  AddTarget(root, "In front");

  const DrawList list = Draw();
  // `layered` keeps images and models together in drawing order, while `quads` holds the two
  // images alone.
  ASSERT_EQ(list.layered.size(), 3U);
  EXPECT_TRUE(std::holds_alternative<DrawList::Model>(list.layered[1]));
  EXPECT_EQ(list.quads[0][0].color.a, 128);
  EXPECT_EQ(list.quads[1][0].color.a, 255);

  TweenAlpha(group, 0, 0.1f);
  Run(0.2f);
  EXPECT_EQ(Draw().layered.size(), 1U);
}

TEST_F(Widgets, ImageCoversTheShareThatItIsFilledTo) {
  const auto square = std::make_shared<Texture>(Int2(32));
  // The areas are shares of 200 * 100 = 20000. A square texture that keeps its aspect gets 100 by
  // 100, and five eighths of a ring is 12500.
  const struct {
    Image::Settings look;
    float area;
  } cases[] = {{{.fillAmount = 0.25f}, 5000},
               {{.texture = square, .fit = Image::Fit::KeepAspect}, 10000},
               {{.texture = square, .fit = Image::Fit::Sliced, .border = Vec2(15), .fillAmount = 0.1f}, 2000},
               {{.fill = Image::Fill::Ring, .fillAmount = 0.625f}, 12500},
               {{.fill = Image::Fill::Ring, .fillAmount = 0}, 0}};
  for (const auto& c : cases) {
    SceneObject& object = AddWidget(root, "Image", Centred({200, 100}));
    object.Add<Image>(c.look);
    EXPECT_NEAR(AreaOf(Draw()), c.area, 1);
    // Hidden so that the next case measures its own image alone.
    object.SetActive(false);
  }
}

TEST(RichText, ObeysKnownTagsAndKeepsTheRest) {
  // A lone "<" and an unknown tag stay as text, and the cut-off UTF-8 sequence at the end becomes
  // "?".
  const std::vector<Letter> letters = ReadLetters("<b>×</b><color=#FF0000>a</color><3<x>\xE2", true);
  std::u32string codes;
  for (const Letter& letter : letters) codes += letter.code;
  ASSERT_EQ(codes, U"×a<3<x>?");
  EXPECT_EQ(letters[1].color, Color::Hex(0xFF0000));
  EXPECT_FALSE(letters[2].color);
  EXPECT_EQ(ReadLetters("<b>", false).size(), 3U);
}

TEST_F(Widgets, TextWrapsAtSpacesAndShrinksRatherThanBeingCut) {
  const TextStyle plain{.size = 50};
  const float twoWords = Painter::Measure("mmm mmm", plain).x;
  const TextLayout wrapped = TextLayout::Of("mmm mmm mmm", plain.Wrapped(), {{0, 0}, {twoWords + 60, 500}});
  ASSERT_EQ(wrapped.characters.size(), 9U);
  EXPECT_EQ(wrapped.size, 50);
  EXPECT_EQ(wrapped.characters[5].baseline, wrapped.characters[0].baseline);
  EXPECT_LT(wrapped.characters[6].baseline, wrapped.characters[5].baseline);

  // The first line has 10 letters, and 7 more and the 60 "w" follow, 77 in all without spaces and
  // newline. The long word has no space to break at, so only a smaller size can fit it.
  const std::string text = "Far too much\ntext for " + std::string(60, 'w');
  for (const TextStyle& style : {plain, plain.Wrapped().Aligned(TextAlign::Right)}) {
    const TextLayout layout = TextLayout::Of(text, style, {{0, 0}, {200, 60}});
    EXPECT_EQ(layout.characters.size(), 77U);
    for (const auto& character : layout.characters) {
      EXPECT_TRUE((Rect{{-0.1f, 0}, {200.2f, 60}}.Contains({character.corners[2].x, character.baseline})));
    }
  }
}

TEST_F(Widgets, LabelDrawsItsLatestTextOverItsOutline) {
  auto& label = AddWidget(root, "Label").Add<Label>("1", TextStyle{.outline = kBlack});
  EXPECT_EQ(Draw().quads.size(), 2U);

  label.SetText("4 2");
  const DrawList list = Draw();
  ASSERT_EQ(list.quads.size(), 4U);
  // Both outlines come before both faces, so an outline can't cover the neighbouring letter's
  // face.
  EXPECT_EQ(list.quads[1][0].color, kBlack.ToBytes());
  EXPECT_EQ(list.quads[2][0].color, kWhite.ToBytes());
  EXPECT_LT(list.quads[0][0].position.x, list.quads[2][0].position.x);
}

TEST_F(Widgets, TextInputTakesTypingOnlyWhileFocused) {
  SceneObject& box = AddTarget(root, "Box");
  SceneObject& hint = box.AddChild("Hint");
  auto& input = box.Add<TextInput>(TextInput::Parts{box.Add<Label>("", TextStyle()), hint},
                                   TextInput::Settings{.maxLength = 3});
  const auto type = [&](std::string_view keys) {
    Input::Type(keys);
    Step();
    return input.Text();
  };

  EXPECT_EQ(type("x"), "");
  Tap(box);
  // Backspace takes the whole two-byte é, and the limit of 3 counts letters, not bytes, so the
  // last é is refused.
  EXPECT_EQ(type("aé\bßcé"), "aßc");
  EXPECT_FALSE(hint.IsActive());
  Tap({5, 5});
  EXPECT_EQ(type("\b"), "aßc");
  input.SetText("");
  EXPECT_TRUE(hint.IsActive());
}

TEST_F(Widgets, AnimatorPosesFromRestAndRaisesEachEventOnceAPlay) {
  SceneObject& gun = SceneObject::Create("Gun");
  gun.SetLocalPosition({5, 0, 0});
  int events = 0;
  auto& animator = gun.Add<Animator>();
  animator.AddState("Kick").Move(gun, kUp, {{0, 0}, {0.5f, 4, Ease::Linear}, {1, 0}}).At(0.5f, [&] {
    ++events;
  });

  // The first play is cut off at 0.25 s, before its event. The second again measures from rest, 4
  // * 0.25 / 0.5 = 2 up, not from where the first left the gun.
  for (int play = 0; play < 2; ++play) {
    animator.Play("Kick");
    Run(0.25f);
    EXPECT_THAT(gun.Position(), IsAt(5, 2));
  }
  EXPECT_EQ(events, 0);
  Run(2);
  EXPECT_EQ(events, 1);
  EXPECT_THAT(gun.Position(), IsAt(5, 0));
  EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(Widgets, ParticlesFlyToTheirTargetAndReportTheLastOneOnce) {
  SceneObject& purse = AddWidget(root, "Purse", Centred(Vec2(10), {300, 800}));
  auto& burst =
      AddWidget(root, "Coins")
          .Add<ScreenParticles>(ScreenParticles::Settings{.count = 2, .emitSeconds = 1, .target = purse});
  int finished = 0;
  burst.OnLastParticleFinished.Subscribe(root, [&] { ++finished; });

  Run(1.48f);
  const DrawList list = Draw();
  // One particle is left, near the purse, and the event waits for it.
  ASSERT_EQ(list.quads.size(), 1U);
  EXPECT_LT(glm::distance((list.quads[0][0].position + list.quads[0][2].position) / 2.0f, purse.Position()),
            120);
  EXPECT_EQ(finished, 0);
  Run(1);
  EXPECT_EQ(finished, 1);
}

TEST_F(Widgets, DeeperOverlaysArePaintedFirst) {
  struct Mark final : Overlay {
    void Paint(const Painter& painter) const override {
      // The square's position is the depth, which shows whose paint came first. Depth 2 is added
      // last, so the order isn't that of adding.
      painter.Rectangle({Vec2(float(Depth())), Vec2(1)}, kWhite);
    }
  };
  for (const int depth : {1, 2}) root.Add<Mark>().SetDepth(depth);

  DrawList list;
  Overlay::Collect(list);
  ASSERT_EQ(list.quads.size(), 2U);
  EXPECT_THAT(list.quads[0][0].position, IsAt(2, 2));
}

}  // namespace
}  // namespace Engine
