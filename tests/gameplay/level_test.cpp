/*
 * Plays levels from boot to end and checks state changes, reported events, the camera and the gift
 * box. Some tests let the simulated player finish the level; others raise the destruction event by
 * hand to reach a condition at a known time. Booting again within a test keeps what was stored,
 * which shows what may happen only once per installation.
 */
#include "app/data/tuning_data.h"
#include "core/interfaces/supply.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "framework/game/game_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/level/gift_box.h"
#include "gameplay/level/integrity.h"
#include "tests/support/game/game_test.h"
#include "voxel/body/voxel_object_manager.h"

namespace Testing {
namespace {

using namespace Runtime;
using testing::ElementsAre;

class Level : public GameTest {
 protected:
  // Looked up on each call, since a new boot brings a new camera with a new box beneath it.
  static GiftBox& Box() { return *Camera::Main()->Object().FindInChildren<GiftBox>(); }
  static int Gold() { return Game::Global<GameManager>()->PlayerGold(); }
  static void ReportDestroyed(float share) {
    // Tells the listeners of a destroyed share without breaking anything, so a test can choose the
    // share and the moment.
    Game::InScene<VOX::VoxelObjectManager>()->OnUpdatePercentDestroy.Raise(share);
  }

  /// Degrees a second that the camera turns about the building, over the next half second.
  float OrbitSpeed() {
    const auto yaw = [] { return ToEuler(Camera::Main()->Object().Rotation()).y; };
    const float before = yaw();
    game->Run(0.5f);
    // The remainder keeps a turn across the 0 degree mark short: from 359 to 1 the difference is
    // -358, which becomes 2, or 4 degrees a second.
    return std::remainder(yaw() - before, 360.0f) * 2;
  }
};

TEST_F(Level, IsPlayedFromItsFirstScreenToItsEndAndReportsItOnce) {
  BootAt(3);
  std::vector<GameState> states;
  const Tracked listener;
  // Subscribed after the boot and before play starts, so the list begins with SetupCamera and not
  // with Prepare.
  Game::InScene<IGameStateController>()->OnStateChange().Subscribe(listener,
                                                                   [&](GameState s) { states.push_back(s); });
  StartPlaying();
  const double began = game->Seconds();
  player->PlayUntil([] { return Game::State() == GameState::End; });
  const double played = game->Seconds() - began;
  game->Run(0.5f);

  EXPECT_THAT(states, ElementsAre(GameState::SetupCamera, GameState::Playing, GameState::End));
  ASSERT_EQ(Events("level_start").size(), 1u);
  ASSERT_EQ(Events("level_end").size(), 1u);
  EXPECT_EQ(Events("level_end")[0]["level"], "3");
  EXPECT_NEAR(std::stod(Events("level_end")[0]["playtime"]), played, 4);

  const double rocket = std::stod(Events("gun_like_rocket").at(0)["time"]);
  const double machineGun = std::stod(Events("gun_like_machinegun").at(0)["time"]);
  EXPECT_GT(std::min(rocket, machineGun), 1);
  // Each gun reports the time it was in use, so the two together must come to about the time
  // played.
  EXPECT_NEAR(rocket + machineGun, played, 4);
}

TEST_F(Level, TheCameraOrbitsTurnsWithItsButtonsAndZoomsWithinItsRange) {
  BootAt(4);
  const CameraController::Settings tuning = App::CameraTuning();
  EXPECT_NEAR(OrbitSpeed(), 0, 1e-3f);
  StartPlaying();
  game->Run(0.2f);
  // The camera starts out turning the other way from RotateLeft, hence the minus sign. After the
  // button is released the same speed is expected without it.
  EXPECT_NEAR(OrbitSpeed(), -tuning.autoRotateSpeed, 0.1f);

  const Vec2 left = *game->Reach(Game::Shown("RotateLeft"));
  game->GetPhone().Press(0, left);
  // Leaves the speed time to settle before it is measured.
  game->Run(3);
  EXPECT_NEAR(OrbitSpeed(), tuning.holdRotateSpeed, 1);
  game->GetPhone().Release(0, left);
  game->Run(3);
  EXPECT_NEAR(OrbitSpeed(), tuning.autoRotateSpeed, 1) << "it keeps the direction";

  for (const auto& [pixels, limit] :
       {std::pair(100.0f, tuning.fieldOfViewRange.x), {-100.0f, tuning.fieldOfViewRange.y}}) {
    game->Pinch(Screen::Size() / 2.0f, pixels, 0.6f);
    // Compared exactly, because the pinch goes far enough for the view to stop at its limit.
    EXPECT_EQ(Camera::Main()->GetSettings().fieldOfView, limit);
  }
}

TEST_F(Level, APinchWhoseFirstFingerIsOnAButtonDoesNotZoom) {
  BootAt(4);
  StartPlaying();
  const Vec2 button = *game->Reach(Game::Shown("RotateLeft"));
  const Vec2 building = Screen::Size() * Vec2(0.5f, 0.45f);
  // The same gesture is made twice and only the place of the first finger differs, so that place
  // alone decides whether the view zooms.
  for (const auto& [first, zooms] : {std::pair(button, false), {building, true}}) {
    const float before = Camera::Main()->GetSettings().fieldOfView;
    game->GetPhone().Press(0, first);
    game->GetPhone().Press(1, first + Vec2(60, 40));
    for (int frame = 1; frame <= 20; ++frame) {
      game->Step();
      // The second finger moves 6 more pixels along both axes with each frame, up to 120.
      game->GetPhone().Move(1, first + Vec2(60, 40) + Vec2(6.0f * float(frame)));
    }
    for (const int finger : {0, 1}) game->GetPhone().Release(finger, first);
    game->Step();
    EXPECT_EQ(Camera::Main()->GetSettings().fieldOfView != before, zooms) << zooms;
  }
}

TEST_F(Level, AShakeSoonAfterAnotherIsDropped) {
  BootAt(4);
  const Vec3 steady = Camera::Main()->Object().Forward();
  const auto shakesAfter = [&](float seconds) {
    // A shake without force leaves the view still but starts the waiting time, so movement seen
    // below comes from the second shake. A gap of 0.1 s is too short for it and 0.2 s is enough.
    Game::InScene<ICameraShaker>()->DoShake(0);
    game->Run(seconds);
    Game::InScene<ICameraShaker>()->DoShake(2);
    game->Step();
    const bool shakes = glm::distance(Camera::Main()->Object().Forward(), steady) > 1e-4f;
    // Lets the shake die away, so that `steady` still holds for the next call.
    game->Run(1);
    return shakes;
  };
  EXPECT_FALSE(shakesAfter(0.1f));
  EXPECT_TRUE(shakesAfter(0.2f));
}

TEST_F(Level, TheGiftBoxPaysTheRewardOnceAndDoesNotComeBack) {
  BootAt(5);
  StartPlaying();
  const int gold = Gold();
  const int reward = Game::Global<ILevelSupplier>()->GetLevelSO()->reward;
  player->PlayUntil([] { return Box().GetState() == GiftBox::State::Disable; });
  // The box has already paid and is disabled; another explosion must not add to the gold or to the
  // events.
  Box().Explosion();
  EXPECT_EQ(Gold(), gold + reward);
  ASSERT_EQ(Events("Gift_ingame").size(), 1u);
  EXPECT_EQ(Events("Gift_ingame")[0]["income"], std::to_string(reward));

  BootAt(5);
  player->PlayUntil([] { return Game::State() == GameState::End; });
  // After a whole second round the box has not even set out.
  EXPECT_EQ(Box().GetState(), GiftBox::State::Prepare);
}

TEST_F(Level, TheGiftBoxWaitsForItsLevelItsTimeAndTheBuildingsIntegrity) {
  Boot();
  const GiftBox::Settings tuning = App::GiftBoxTuning();
  // Within the integrity condition, and beyond it by a little.
  const float enough = (1 - tuning.healthCondition) * kWinningShare + 0.01f;
  const float tooLittle = enough - 0.02f;
  struct Case {
    int level;
    float destroyed;
    bool flies;
  };
  // The first case fails only by its level and the second only by the integrity; the third meets
  // each condition.
  for (const auto& [level, destroyed, flies] : {Case{tuning.startLevel - 1, enough, false},
                                                {tuning.startLevel, tooLittle, false},
                                                {tuning.startLevel, enough, true}}) {
    BootAt(level);
    StartPlaying();
    ReportDestroyed(destroyed);
    // Stops half a second short of the time condition; the further second goes half a second
    // beyond it.
    game->Run(tuning.timeCondition - 0.5f);
    EXPECT_EQ(Box().GetState(), GiftBox::State::Prepare) << level << " " << destroyed;
    game->Run(1);
    EXPECT_EQ(Box().GetState(), flies ? GiftBox::State::Active : GiftBox::State::Prepare)
        << level << " " << destroyed;
    EXPECT_EQ(SaveStore().Has(fmt::format("GiftboxActive_{}", level)), flies);
  }
}

TEST_F(Level, TheGiftBoxWaitsForHalfAMinuteOfPlayHoweverEarlyTheBuildingGivesWay) {
  BootAt(5);
  StartPlaying();
  game->Run(10);
  ReportDestroyed(0.5f);
  // Now 29.5 s into play, although the building gave way at 10 s. The next second passes the 30 s
  // mark.
  game->Run(19.5f);
  EXPECT_EQ(Box().GetState(), GiftBox::State::Prepare);
  game->Run(1);
  EXPECT_EQ(Box().GetState(), GiftBox::State::Active);
}

TEST_F(Level, TheGiftBoxKeepsItsFlightForAnotherTryWhenTheLevelEndsFirst) {
  // No advertisement stops the clock behind the reward window.
  settings.sdkScript.Load(Platform::AdFormat::Interstitial).kind = Desktop::Reply::kFail;
  BootAt(5);
  StartPlaying();
  ReportDestroyed(0.5f);
  // The first report meets the box's condition and this one ends the level before the box's time
  // has come. No flight is stored, so a later try can still have one.
  ReportDestroyed(0.9f);
  game->Run(App::GiftBoxTuning().timeCondition);
  ASSERT_EQ(Game::State(), GameState::End);
  EXPECT_EQ(Box().GetState(), GiftBox::State::Prepare);
  EXPECT_FALSE(SaveStore().Has("GiftboxActive_5"));
}

TEST_F(Level, TheGiftBoxObeysItsRemoteSwitch) {
  settings.sdkScript.remoteValues["gift_reward_on"] = "false";
  BootAt(5);
  player->PlayUntil([] { return Game::State() == GameState::End; });
  EXPECT_EQ(Box().GetState(), GiftBox::State::Prepare);
  EXPECT_FALSE(SaveStore().Has("GiftboxActive_5"));
}

TEST_F(Level, APlayTimeMilestoneIsReportedOnceAnInstallation) {
  BootAt(4);
  for (int round = 0; round < 2; ++round) {
    // Three seconds on from 178 pass the 180 s milestone. The second round passes it again and
    // must not add an event.
    Game::Global<GameManager>()->SetPlayTime(178);
    game->Run(3);
    EXPECT_EQ(Game::Global<GameManager>()->PlayTime(), 181);
    EXPECT_EQ(Events("FTUE_user_playtime_3m").size(), 1u);
  }
  // The play time was set beyond one minute without passing it, so that milestone is not reported.
  EXPECT_TRUE(Events("FTUE_user_playtime_1m").empty());
}

}  // namespace
}  // namespace Testing
