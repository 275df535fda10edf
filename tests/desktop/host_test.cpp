/*
 * Runs the desktop host's parts: the letterboxed view, the wheel that acts as a pinch, the
 * smoothing budget and the real drawing into an offscreen window. The first three are checked by
 * their numbers alone. The Drawing tests set up a small scene, step the phone after a mesh
 * changes, capture the window and compare pixels. Their colours follow from the light: sun 0x80
 * plus fill 0x40 gives 0xc0 on a lit white surface, and the fill alone gives 0x40 in shadow.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <link.h>

#include "desktop/host/wheel_pinch.h"
#include "desktop/host/window.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/render/smoothing_budget.h"
#include "engine/widgets/overlay.h"

namespace Desktop {
namespace {

using namespace Engine;

Phone::Settings PhoneOfSize(Int2 size) {
  return {.application = {.assetFolder = ProgramFolder() / "assets", .screenSize = size}};
}

TEST(Letterbox, KeepsTheViewPortraitAndCentred) {
  // A wide window gets a view three quarters as wide as it is high: 1080 * 3 / 4 = 810, with (1920
  // - 810) / 2 = 555 left on either side. In a tall one the view stops at 7 / 3 of its width: 360
  // * 7 / 3 = 840, with 80 above and below.
  const struct {
    Int2 window, corner, size;
  } cases[] = {{{540, 960}, {0, 0}, {540, 960}},
               {{1920, 1080}, {555, 0}, {810, 1080}},
               {{360, 1000}, {0, 80}, {360, 840}}};
  for (const auto& [window, corner, size] : cases) {
    const Letterbox view = Letterbox::Inside(window);
    EXPECT_EQ(view.corner, corner);
    EXPECT_EQ(view.size, size);
    // The density follows the width, so the view is 360 units wide at any size. A width of 540
    // needs 240 dpi: 540 / (240 / 160) = 360.
    EXPECT_FLOAT_EQ(float(size.x) / (view.Dpi() / 160), 360);
  }
}

/// The distance between the fingers in each frame that has any, while the wheel goes on turning for a time.
std::vector<float> GapsOfPinch(float notches, float frameSeconds, int turningFrames = 1) {
  Phone phone(PhoneOfSize({540, 960}));
  WheelPinch pinch(phone);
  std::vector<float> gaps;
  // The hundred extra frames give the pinch time to finish, so the fingers must be gone after the
  // loop.
  for (int frame = 0; frame < turningFrames + 100; ++frame) {
    if (frame < turningFrames) pinch.Turn(notches);
    pinch.Step(frameSeconds);
    phone.Step(frameSeconds);
    const auto touches = Input::Touches();
    if (touches.empty()) continue;
    EXPECT_EQ(touches.size(), 2);
    EXPECT_EQ(touches.front().phase, touches.back().phase);
    // Adding the two positions gives twice their midpoint, so (540, 960) means that the pinch is
    // centred on (270, 480).
    EXPECT_LT(glm::distance(touches.front().position + touches.back().position, Vec2(540, 960)), 0.01f);
    gaps.push_back(glm::distance(touches.front().position, touches.back().position));
  }
  EXPECT_TRUE(Input::Touches().empty());
  return gaps;
}

TEST(WheelPinch, ANotchMovesTwoFingersForSeveralFramesAtAnyFrameRate) {
  for (const float notch : {1.0f, -1.0f}) {
    for (const float frameSeconds : {0.1f, 1.0f / 60, 1.0f / 240}) {
      const std::vector<float> gaps = GapsOfPinch(notch, frameSeconds);
      ASSERT_GE(gaps.size(), 5);
      // Multiplying by the notch makes a closing pinch count as positive too: from 200 to 190 with
      // -1 gives 10. The last gap is left out.
      for (size_t i = 1; i + 1 < gaps.size(); ++i) EXPECT_GT((gaps[i] - gaps[i - 1]) * notch, 1);
    }
  }
}

TEST(WheelPinch, ASpunWheelNeitherCrossesTheFingersNorLeavesTheScreen) {
  for (const float notch : {1.0f, -1.0f}) {
    EXPECT_THAT(GapsOfPinch(notch, 1.0f / 60, 200),
                testing::Each(testing::AllOf(testing::Gt(10), testing::Lt(540))));
  }
}

TEST(SmoothingBudget, YieldsToLastingSlownessOnlyAndComesBackWhenThereIsRoom) {
  Render::SmoothingBudget budget;
  // All the calls feed the same budget, so their order matters.
  const auto affordsAfter = [&](int frames, float seconds) {
    for (int i = 0; i < frames; ++i) budget.Note(seconds);
    return budget.Affords();
  };
  EXPECT_TRUE(affordsAfter(10, 0.5f));
  // Frames of 0.02 seconds keep smoothing on here but don't bring it back two lines below. Only
  // clearly faster frames do, which keeps it from flickering on and off near one limit.
  EXPECT_TRUE(affordsAfter(60, 0.02f));
  EXPECT_FALSE(affordsAfter(60, 0.04f));
  EXPECT_FALSE(affordsAfter(60, 0.02f));
  EXPECT_TRUE(affordsAfter(60, 0.008f));
}

MATCHER_P(IsAbout, rgb, "") {
  const Color32 wanted = Color::Hex(rgb).ToBytes();
  // Each channel may be off by 3 of 255, which leaves room for rounding in the blending and
  // lighting.
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 3;
}

/// A red slab that floats over white ground, under a sun straight above.
/// The graphics driver keeps a few tables for good. If it were unloaded with the window, the leak checker
/// would find nothing pointing at them.
void KeepLibrariesLoaded() {
  std::vector<std::string> libraries;
  // Has no capture, so that it can be passed as a plain C callback; the list comes in through the
  // untyped pointer. Returning anything but 0 would end the walk early.
  const auto note = [](dl_phdr_info* library, size_t, void* names) {
    static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &libraries);
  // RTLD_NOLOAD touches only libraries that are already in the process, and RTLD_NODELETE makes
  // them stay after their last close.
  for (const std::string& library : libraries)
    dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

class Drawing : public testing::Test {
 protected:
  Drawing() {
    // The window member exists by now, so the libraries it brought in are among those found.
    KeepLibrariesLoaded();
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetPosition({0, 6, -14});
    eye.Add<Camera>(Camera::Settings{.isMain = true});
    eye.Add<Environment>(Environment::Settings{.zenith = Color::Hex(0x0000ff),
                                               .sunDirection = -kUp,
                                               .sun = Color::Hex(0x808080),
                                               .fill = Color::Hex(0x404040),
                                               .shadowVolume = Bounds{{-2, 0, -2}, {2, 4, 2}}});
    Show(std::make_shared<Mesh>(BoxMesh({{-20, -1, -20}, {20, 0, 20}})), kWhite);
    Show(slab, Color::Hex(0xff0000));
  }

  static void Show(const std::shared_ptr<Mesh>& mesh, Color tint) {
    SceneObject::Create("Model").Add<MeshRenderer>(mesh, std::make_shared<Material>(Material{.tint = tint}));
  }

  // Gives the colour seen along the line from the eye to this point, which belongs to whatever is
  // drawn in front there. The point must lie within the view, since the index isn't checked.
  Color32 SeenAt(Vec3 world) {
    const Int2 pixel = Camera::Main()->WorldToScreen(world);
    const auto picture = window.Capture(phone);
    return picture->Pixels()[pixel.y * picture->Width() + pixel.x];
  }

  // These are built in this order before the constructor's body, which already needs the phone's
  // scene and the slab. They go in reverse, so the phone ends before its window.
  Window window{{.offscreen = true}};
  Phone phone{PhoneOfSize({180, 320})};
  std::shared_ptr<Mesh> slab = std::make_shared<Mesh>(BoxMesh({{-1, 2.8f, -1}, {1, 3, 1}}));
};

TEST_F(Drawing, ShowsSkyLightAndShadowAndFollowsAChangedMesh) {
  EXPECT_THAT(SeenAt({0, 13.8f, 0}), IsAbout(0x0000ff));
  // The slab's top is lit by sun and fill, and its red tint lets only the red channel through.
  EXPECT_THAT(SeenAt({0, 3, 0}), IsAbout(0xc00000));
  EXPECT_THAT(SeenAt({3, 0, 0}), IsAbout(0xc0c0c0));
  EXPECT_THAT(SeenAt({0, 0, 0}), IsAbout(0x404040));

  // The slab moves aside to x from 1.2 to 2. The line of sight through its old place now ends on
  // the ground, and the origin is no longer in its shadow.
  slab->Apply(BoxMesh({{1.2f, 2.8f, -1}, {2, 3, 1}}));
  phone.Step(0.1f);
  EXPECT_THAT(SeenAt({0, 3, 0}), IsAbout(0xc0c0c0));
  EXPECT_THAT(SeenAt({0, 0, 0}), IsAbout(0xc0c0c0));
}

TEST_F(Drawing, BlendsSpritesBehindSolidsAndOverlaysOverEverything) {
  SceneObject& patch = SceneObject::Create("Patch");
  patch.SetPosition({0, 0.1f, 0});
  patch.Add<SpriteRenderer>(SpriteRenderer::Settings{
      .tint = Color::Hex(0x00ff00, 0.5f), .size = Vec2(40), .facing = SpriteRenderer::Facing::Up});
  // Half of the lit ground's 0xc0 is 0x60, and half of full green lifts the middle channel to
  // about 0xe0.
  EXPECT_THAT(SeenAt({3, 0, 0}), IsAbout(0x60e060));
  EXPECT_THAT(SeenAt({0, 3, 0}), IsAbout(0xc00000));

  // Darkens the half of the 180 by 320 screen that holds the slab's pixel, so its red falls from
  // 0xc0 to 0x60.
  struct Veil final : Overlay {
    void Paint(const Painter& painter) const override {
      painter.Rectangle({{0, 0}, {180, 160}}, kBlack.WithAlpha(0.5f));
    }
  };
  patch.Add<Veil>();
  phone.SetInBackground(true);
  EXPECT_THAT(SeenAt({0, 3, 0}), IsAbout(0x600000));
}

TEST_F(Drawing, DrawsQuadsOnTheVeryPixelsOfTheirTriangles) {
  // A step of every kind of face, with widths and lengths apart, so that a corner out of place shows. Each
  // turn shows other faces to the eye and to the sun.
  MeshData quads{.cellSize = 0.25f};
  for (int face = 0; face < 6; ++face) {
    // Face 3, for example, gets the cell (9, 0, 12) and the sizes 4 and 13.
    const Int3 cell(face % 2 == 0 ? 1 : 9, face % 3 * 2, 15 - face);
    quads.quads.push_back(GridQuad::Pack(GridQuad::Face(face), cell, 7 - face, 16 - face, {0.5f, 0.5f}));
  }
  // Empties the slab, so that it neither hides the quads nor throws a shadow on them.
  slab->Apply({});
  const auto mesh = std::make_shared<Mesh>();
  SceneObject& model = SceneObject::Create("Quads");
  model.SetPosition({0, 2, 0});
  model.Add<MeshRenderer>(mesh, std::make_shared<Material>(Material{.tint = Color::Hex(0xff8000)}));
  // Copies the pixels out, so that each picture can still be compared after the next capture.
  const auto picture = [&](const MeshData& data) {
    mesh->Apply(data);
    phone.Step(0.1f);
    const auto captured = window.Capture(phone);
    return std::vector<Color32>(captured->Pixels().begin(), captured->Pixels().end());
  };

  for (const Vec3 turn : {Vec3(0), Vec3(180, 0, 0), Vec3(0, 90, 0), Vec3(0, -90, 0), Vec3(0, 180, 0)}) {
    model.SetRotation(FromEuler(turn));
    const std::vector<Color32> background = picture({});
    const std::vector<Color32> drawn = picture(quads);
    // Without this check two pictures that show no quads at all would pass as equal.
    EXPECT_NE(drawn, background) << turn.x << ", " << turn.y;
    EXPECT_EQ(drawn, picture(TrianglesOf(quads))) << turn.x << ", " << turn.y;
  }
}

}  // namespace
}  // namespace Desktop
