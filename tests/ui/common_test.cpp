/*
 * Tests the small widgets and behaviours that screens are built from, one at a time, on a bare
 * canvas. A test builds its widgets under the fixture's root, steps the engine by frames or
 * seconds, and reads scales, alphas and event counts back. Many waits end just before or just
 * after a moment of an animation, so a changed duration fails a check.
 */
#include "app/theme/controls.h"
#include "engine/graphics/screen.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "framework/services/service_container.h"
#include "tests/support/touches.h"
#include "ui/common/button_abstract.h"
#include "ui/common/button_extension.h"
#include "ui/common/click_detector.h"
#include "ui/common/fix_cam_size.h"
#include "ui/common/icon_scale.h"
#include "ui/common/icon_swipe.h"
#include "ui/common/popup_scale.h"
#include "ui/common/scale_screen_controller.h"
#include "ui/common/shake_icon.h"
#include "ui/common/ui_handler.h"
#include "ui/common/warp_tmp.h"

namespace Brokkel::Runtime::UI {
namespace {

using namespace App;
using testing::ElementsAre;
using Testing::Tap;

struct Window final : UIHandler {};
struct Script final : Component {};

/// Stands in for the sound and the haptics, and is all that the global container holds.
struct Feedback final : ServiceSettingSO {
  struct Device final : ISoundHandler, IVibrationHandler {
    bool SoundOn() const override { return true; }
    void SetSoundOn(bool /*on*/) override {}
    void StopSFX(std::string_view /*name*/) override {}
    bool VibrateOn() const override { return true; }
    void SetVibrateOn(bool /*on*/) override {}
    void TransientHaptic(float /*intensity*/, float /*sharpness*/) override {}
    void PlaySFX(std::string_view name, float /*volumeScale*/, bool /*loop*/) override {
      sounds.emplace_back(name);
    }
    void Haptic(HapticType type) override { haptics.push_back(type); }

    std::vector<std::string> sounds;
    std::vector<HapticType> haptics;
  };

  // One device goes in under both interfaces, so a test reads sounds and haptics from the same
  // object.
  void Resigter(ServiceContainer& container) const override {
    container.Register<ISoundHandler>(device);
    container.Register<IVibrationHandler>(device);
  }

  std::shared_ptr<Device> device = std::make_shared<Device>();
};

// The parameters live in the coroutine for as long as it waits, so `clicks` must point at
// something that outlives it. The count goes up only when the wait ends by a click; a stopped
// routine never gets there.
Routine CountClick(Ref<Button> button, int* clicks) {
  co_await ButtonExtension::OnClickWait(*button);
  ++*clicks;
}

class BuildingBlocks : public Testing::EngineTest {
 protected:
  BuildingBlocks() { MakeCanvas(root); }

  ThemedButton AddGoButton() { return AddButton(root, "Go", At({0, 0}, {400, 100}), Tone::Green, "Go"); }

  SceneObject& root = SceneObject::Create("Canvas");
};

TEST_F(BuildingBlocks, WindowFadesInRealTimeAndStaysOpenWhenReopenedWhileClosing) {
  // With scaled time at a standstill, only animations that run on real time can reach the values
  // below.
  Time::SetScale(0);
  AlphaGroup& group = AddGroup(root, "Window");
  SceneObject& object = group.Object();
  object.SetActive(false);
  auto& popup = AddPanel(object, Inset(200)).Add<PopupScale>(PopupScale::Settings{.activeOnEnable = true});
  auto& window = object.Add<Window>();

  window.TurnOn();
  Run(0.4f);
  popup.ScaleIn();
  window.TurnOff();
  Run(0.2f);
  // The close is still under way after 0.2 seconds; the end of this test puts its length between
  // 0.25 and 0.35. Were the old close not cancelled, it would switch the window off during the
  // next second.
  window.TurnOn();
  Run(1);
  EXPECT_TRUE(object.IsActive());
  EXPECT_EQ(group.Alpha(), 1);
  EXPECT_FLOAT_EQ(popup.Object().LocalScale().x, 1);

  window.TurnOff();
  Run(0.25f);
  EXPECT_EQ(Pointer::Raycast({540, 960}).size(), 1U);
  Run(0.1f);
  EXPECT_FALSE(object.IsActive());
}

TEST_F(BuildingBlocks, SweetAppearanceSquashesAndSpringsBack) {
  auto& popup = AddWidget(root, "Popup").Add<PopupScale>();
  popup.SweetScaleOut();
  Run(0.05f);
  EXPECT_NEAR(popup.Object().LocalScale().x, 1.04f, 1e-3f);
  Run(1.1f);
  EXPECT_FLOAT_EQ(popup.Object().LocalScale().x, 1);
}

TEST_F(BuildingBlocks, ClickWaitEndsWithAClickOrWithItsRoutine) {
  const ThemedButton go = AddGoButton();
  auto& script = root.Add<Script>();
  int clicks = 0;

  script.Start(CountClick(go.button, &clicks));
  Step(5);
  EXPECT_EQ(clicks, 0);
  Tap(go.object);
  EXPECT_EQ(clicks, 1);

  script.Start(CountClick(go.button, &clicks));
  EXPECT_TRUE(go.button.OnClick.HasSubscribers());
  script.StopAllRoutines();
  Step();
  EXPECT_FALSE(go.button.OnClick.HasSubscribers());
}

TEST_F(BuildingBlocks, SquashedButtonStillClicksAtTheEdgeOfItsTouchAreaAndRecoversWhenHidden) {
  const ThemedButton go = AddGoButton();
  go.button.OnClick.Subscribe(root, [&] { go.object.SetActive(false); });

  // The finger is 58 pixels off the centre at 960 and stays there while the face shrinks to 0.85
  // of its height, so the click has to be judged by an area that does not shrink along.
  Input::Press(0, {540, 1018});
  Run(0.2f);
  EXPECT_EQ(go.face.LocalScale(), Vec3(1.25f, 0.85f, 1));
  Input::Release(0, {540, 1018});
  Run(1.1f);
  EXPECT_FALSE(go.object.IsActive());
  EXPECT_EQ(go.face.LocalScale(), Vec3(1));
}

TEST_F(BuildingBlocks, GameButtonGivesFeedbackOnlyWhenItsOverrideAsks) {
  struct EverySecondClick final : ButtonAbstract {
    void OnClick() override {
      if (++clicks % 2 == 0) ButtonAbstract::OnClick();
    }
    int clicks = 0;
  };
  const auto feedback = std::make_shared<Feedback>();
  Resources::Add<ServiceSettingSO>(ServiceSettingSO::kGlobalName, feedback);
  SceneObject& object = AddGoButton().object;
  object.Add<EverySecondClick>();

  // The count reaches 1, 2 and 3, and only the 2 is passed on to the base, so one sound and one
  // haptic are expected.
  for (int i = 0; i < 3; ++i) Tap(object);
  EXPECT_THAT(feedback->device->sounds, ElementsAre("CLICK_BUTTON"));
  EXPECT_THAT(feedback->device->haptics, ElementsAre(HapticType::MediumImpact));
}

TEST_F(BuildingBlocks, OnlyAQuickStillTapOnTheColliderClicksAnObject) {
  SceneObject::Create("Camera").Add<Camera>(Camera::Settings{.isMain = true});
  SceneObject& crate = SceneObject::Create("Crate");
  crate.Add<Collider>(BakeBox({{-3, -3, 10}, {3, 3, 12}}));
  int clicks = 0;
  crate.Add<ClickDetector>().clickEvent.Subscribe(root, [&] { ++clicks; });
  AddGoButton();

  // Six frames still count as a tap and seven do not. A drift is added to both x and y, so 1 moves
  // the finger one pixel along both axes. The last case taps where the button lies over the crate.
  const struct {
    const char* what;
    Vec2 at;
    float drift;
    int frames;
    int clicks;
  } cases[] = {{"at the time limit", {540, 1200}, 0, 6, 1},
               {"too slow", {540, 1200}, 0, 7, 0},
               {"moved", {540, 1200}, 1, 1, 0},
               {"beside it", {540, 1800}, 0, 1, 0},
               {"through a button", {540, 960}, 0, 1, 0}};
  for (const auto& c : cases) {
    Input::Press(0, c.at);
    Step(c.frames);
    Input::Release(0, c.at + c.drift);
    Step();
    EXPECT_EQ(std::exchange(clicks, 0), c.clicks) << c.what;
  }
}

TEST_F(BuildingBlocks, StarRowKeepsSpareStarsAndFillsThemToo) {
  StarProgress& row = AddStarRow(root, At({0, 0}, {300, 60}));
  const auto stars = [&] {
    std::vector<std::pair<bool, bool>> shownAndFilled;
    for (const auto& star : row.Object().Children())
      shownAndFilled.emplace_back(star->IsActive(), star->Child(1).IsActive());
    return shownAndFilled;
  };
  using testing::Pair;

  row.UpdateMaxStar(3);
  row.UpdateMaxStar(1);
  row.UpdateStar(2);
  // The second star is hidden by the maximum of 1 but is filled all the same, so raising the
  // maximum again shows it filled without another UpdateStar.
  EXPECT_THAT(stars(), ElementsAre(Pair(true, true), Pair(false, true), Pair(false, false)));
  row.UpdateMaxStar(3);
  EXPECT_THAT(stars(), ElementsAre(Pair(true, true), Pair(true, true), Pair(true, false)));
}

TEST_F(BuildingBlocks, IconAnimationsStopWhenHiddenAndStartAfresh) {
  SceneObject& swiping = AddWidget(root, "Swiping", At({100, 0}, {9, 9}));
  swiping.Add<IconSwipe>();
  SceneObject& growing = AddWidget(root, "Growing");
  growing.Add<IconScale>(IconScale::Settings{.loop = Tween::kForever, .timeScale = 1, .ease = Ease::Linear});
  SceneObject& shaking = AddWidget(root, "Shaking");
  shaking.Add<Pavok::ShakeIcon>(Pavok::ShakeIcon::Settings{.autoPlay = true, .delay = 1.2f});

  for (int showing = 0; showing < 2; ++showing) {
    // In the first round the root is active already; the second shows it again and must reach the
    // same values after the same 1.5 seconds, measured from a fresh start.
    root.SetActive(true);
    Run(1.1f);
    EXPECT_EQ(shaking.LocalScale(), Vec3(1));
    Run(0.4f);
    EXPECT_NEAR(swiping.LocalPosition().x, -50, 0.1f);
    EXPECT_NEAR(growing.LocalScale().x, 0.5f, 1e-3f);
    EXPECT_NE(shaking.LocalRotation(), kNoRotation);

    root.SetActive(false);
    Run(0.3f);
    EXPECT_NEAR(swiping.LocalPosition().x, -50, 0.1f);
    EXPECT_NEAR(growing.LocalScale().x, 0.5f, 1e-3f);
    EXPECT_EQ(shaking.LocalRotation(), kNoRotation);
  }
}

TEST_F(BuildingBlocks, CanvasAndCameraAdaptToTheScreensShape) {
  // The camera's size times width over height comes to about 8.89 in all three cases, such as
  // 15.80 * 1080 / 1920, so the view keeps its width and only its height changes.
  const struct {
    Int2 screen;
    float match;
    float cameraSize;
  } cases[] = {{{1080, 1920}, 0.5f, 15.80f}, {{1080, 2400}, 0, 19.75f}, {{1920, 1080}, 1, 5}};
  for (const auto& c : cases) {
    Screen::Resize(c.screen, 160);
    Canvas& canvas = MakeCanvas(SceneObject::Create("Canvas"));
    canvas.Object().Add<ScaleScreenController>();
    EXPECT_EQ(canvas.Match(), c.match);

    auto& camera = SceneObject::Create("Camera").Add<Camera>(Camera::Settings{.orthographic = true});
    camera.Object().Add<FixCamSize>();
    EXPECT_NEAR(camera.GetSettings().orthographicSize, c.cameraSize, 0.01f);
  }
}

TEST_F(BuildingBlocks, WarpLaysCharactersAlongTheCurveHoweverOftenItIsCalled) {
  Label& label = AddLabel(root, Inset(), "HH");
  const TextLayout flat = label.Layout();
  auto& warp = label.Object().Add<WarpTMP>();
  // A straight curve from 0 to 1, scaled by the text's own width, climbs as far as it runs: 45
  // degrees. The second of two equal letters has its middle at 0.75 of the width, so it rises by
  // that much. Wrap is called twice to show that it starts from the flat layout and does not add
  // up.
  warp.VertexCurve = {{0, 0}, {1, 1, Ease::Linear}};
  warp.CurveScale = flat.bounds.size.x;

  warp.Wrap();
  warp.Wrap();
  const Corners& cell = label.Layout().characters.at(1).corners;
  EXPECT_NEAR((cell[0].y + cell[3].y) / 2, flat.characters[1].baseline + 0.75f * flat.bounds.size.x, 0.1f);
  EXPECT_NEAR(cell[3].y - cell[0].y, cell[3].x - cell[0].x, 0.2f) << "turned by 45 degrees";
}

}  // namespace
}  // namespace Brokkel::Runtime::UI
