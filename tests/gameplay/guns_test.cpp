/*
 * Plays the guns through touches on a simulated phone and checks shots, reloads, swaps, sounds,
 * camera shake and object pools. Begin() stores a gun and a rank, boots the game, starts play and
 * fetches the controller. The tests then alternate input with running frames, since input takes
 * effect as the game steps. Most shots are counted by what is missing from the magazine, so a
 * refill sets the count back to 0.
 */
#include <map>

#include "core/game_config.h"
#include "engine/graphics/screen.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "framework/game/game_manager.h"
#include "gameplay/guns/gun_controller.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/witness.h"
#include "voxel/body/voxel_object_manager.h"

namespace Testing {
namespace {

using namespace Runtime;

/// In play on the castle, which outlasts any of these tests.
class Guns : public GameTest {
 protected:
  void Begin(int storedGun = int(GunType::MachineGun), int rank = 1) {
    // Captured by value because the callback is kept in settings and outlives this call's
    // parameters.
    settings.beforeBoot = [=] {
      SaveStore().SaveInt("LastSelectGun: ", storedGun);
      SaveStore().SaveInt("RankOfGun", rank);
    };
    BootAt(4);
    StartPlaying();
    // The controller belongs to the scene, so it must be fetched anew after each boot or scene
    // reload.
    guns = Game::InScene<GunController>();
  }

  float Stat(StatType stat) const {
    return Game::Global<IGunStats>()->Source().GetCurrentValue(guns->GetGunType(), stat);
  }
  // Rounds gone since the last refill, not a running total: 0 means either that nothing was fired
  // or that the magazine is full again.
  int Fired() const { return int(Stat(StatType::MagazineSize)) - guns->CurrentBullet(); }

  // A fraction of the current screen, so the point follows a Resize().
  static Vec2 OnBuilding() { return Screen::Size() * Vec2(0.5f, 0.45f); }
  static Vec2 OnSky() { return Screen::Size() * Vec2(0.1f, 0.8f); }

  Desktop::Phone& Phone() { return game->GetPhone(); }

  Ref<GunController> guns;
};

size_t CountObjects(const SceneObject& object) {
  size_t count = 1;
  for (const auto& child : object.Children()) count += CountObjects(*child);
  return count;
}

TEST_F(Guns, AShotLeavesInTheFrameOfTheTouchAndLandsWhereTheFingerPointed) {
  Begin();
  for (const Int2 size : {Int2(540, 960), Int2(412, 960), Int2(1536, 2048)}) {
    Game::Resize(size);
    // The 412 wide screen is pinched the other way, so the aim is checked at both ends of the
    // zoom.
    game->Pinch(OnBuilding(), size.x == 412 ? 60 : -60, 0.3f);
    game->Step();
    // Each round already fired shifts the finger by 2% of the screen height, from 0.45 to 0.47 to
    // 0.49, so that a shot does not go into an earlier hole.
    const Vec2 finger = OnBuilding() + Vec2(0, Screen::Size().y * 0.02f * float(Fired()));
    const Ray sight = Camera::Main()->ScreenPointToRay(finger);
    const auto before = Physics::Raycast(sight, 1000, GameConfig::FireableMask);
    ASSERT_TRUE(before);

    const int fired = Fired();
    Phone().Press(0, finger);
    game->Step();
    EXPECT_EQ(Fired(), fired + 1);
    Phone().Release(0, finger);
    game->Run(1.2f);
    // The ray from before the shot now passes the old point of impact by 0.2 without a hit, so
    // what was there is gone.
    EXPECT_FALSE(Physics::Raycast(sight, before->distance + 0.2f, GameConfig::FireableMask)) << size.x;
  }
}

TEST_F(Guns, TheMachineGunEmptiesItsMagazineReloadsAndWaitsForANewTouch) {
  Begin();
  Phone().Press(0, OnBuilding());
  game->Run(1);
  EXPECT_NEAR(Fired(), Stat(StatType::FireRate), 1);
  // A touch that began on the building goes on firing over the sky, which empties the magazine
  // without more damage to the building.
  Phone().Move(0, OnSky());
  ASSERT_TRUE(game->RunUntil([&] { return guns->CurrentBullet() == 0; }));

  game->Run(Stat(StatType::ReloadTime) - 0.1f);
  EXPECT_EQ(guns->CurrentBullet(), 0);
  // This ends 0.4 s after the reload is due. The finger is still down, so a full magazine shows
  // that a held touch does not start firing again.
  game->Run(0.5f);
  EXPECT_EQ(Fired(), 0);
}

TEST_F(Guns, PressesDuringAReloadFireNothingAndDoNotStartItAgain) {
  Begin();
  const float reload = Stat(StatType::ReloadTime);
  Phone().Press(0, OnBuilding());
  ASSERT_TRUE(game->RunUntil([&] { return guns->CurrentBullet() == 0; }));
  // The taps below take time of their own, so the end of the reload is reckoned from this moment.
  const double emptied = game->Seconds();
  Phone().Release(0, OnBuilding());
  game->Step();
  Witness witness(*game);
  game->Step();
  // Thrown away, so that the sounds taken at the end belong to the presses below and not to the
  // last shots.
  witness.TakeSounds();
  int least = 0;
  const Tracked listener;
  // Looks at the count on each frame, because a dip below zero could be over by the time the test
  // checks.
  game->onFrame.Subscribe(listener, [&](double) { least = std::min(least, guns->CurrentBullet()); });

  // Taps, then a finger that stays down, until just before the reload ends.
  for (int tap = 0; tap < 3; ++tap) game->Tap(OnBuilding(), 0.2f);
  Phone().Press(0, OnBuilding());
  // Runs for what is left until 0.1 s before the end: with a 2 s reload and 1.1 s gone, that is
  // 0.8 s.
  game->Run(float(emptied + reload - 0.1 - game->Seconds()));
  Phone().Release(0, OnBuilding());
  EXPECT_EQ(guns->CurrentBullet(), 0);
  // Now 0.1 s past the due time; a reload begun again by one of the presses would still be
  // running.
  game->Run(0.2f);
  EXPECT_EQ(Fired(), 0) << "the reload ended when it was due";
  EXPECT_EQ(least, 0);
  EXPECT_THAT(witness.TakeSounds(), testing::Not(testing::Contains(testing::StartsWith("MG_Lv"))));
}

TEST_F(Guns, ARocketThatIsTappedTooSoonFiresOnlyIfTheFingerStays) {
  Begin(int(GunType::RocketLauncher));
  game->Tap(OnBuilding());
  // This finger lifts before the launcher is ready again, so its rocket is lost. The long touch
  // below waits for readiness and fires one, not a series.
  game->Tap(OnBuilding());
  game->Run(0.1f);
  EXPECT_EQ(Fired(), 1);
  game->Tap(OnBuilding(), 3);
  EXPECT_EQ(Fired(), 2);
}

TEST_F(Guns, TouchesThatMustNotFireDoNot) {
  Begin();
  Phone().Press(0, OnSky());
  game->Step();
  Phone().Move(0, OnBuilding());
  game->Run(0.5f);
  Phone().Release(0, OnBuilding());
  game->Step();
  game->Pinch(OnBuilding(), 40, 0.5f);
  EXPECT_EQ(Fired(), 0);

  // A firing finger lifts over a button, which is pressed again at once.
  const Vec2 button = *game->Reach(Game::Shown("RotateLeft"));
  Phone().Press(0, OnBuilding());
  game->Step();
  // The shot before this is the only one allowed: neither the release over the button nor the next
  // press on it may fire.
  Phone().Release(0, button);
  game->Step();
  game->Tap(button, 0.5f);
  EXPECT_EQ(Fired(), 1);
}

TEST_F(Guns, ASwapBlocksFiringRefillsAndIsRemembered) {
  Begin(77);
  ASSERT_EQ(guns->GetGunType(), GunType::MachineGun) << "a stored type that names no gun";
  game->Tap(OnBuilding(), 0.5f);
  ASSERT_TRUE(game->Tap("SelectRocketLauncher"));
  // The swap begun by the button is still under way, so another is refused.
  EXPECT_FALSE(guns->TrySwapGun());
  game->Tap(OnBuilding(), 0.7f);
  EXPECT_EQ(guns->GetGunType(), GunType::RocketLauncher);
  EXPECT_EQ(Fired(), 0);
  // The fallback of -1 tells a missing entry from the stored 0.
  EXPECT_EQ(SaveStore().LoadInt("LastSelectGun: ", -1), 0);

  ASSERT_TRUE(game->Tap("SelectMachineGun"));
  game->Run(0.8f);
  // The machine gun had fired before it was put away, so a count of 0 shows that the swap refilled
  // it.
  EXPECT_EQ(Fired(), 0);
}

TEST_F(Guns, ASwapStopsTheReloadOfTheGunThatIsPutAway) {
  Begin();
  const float reload = Stat(StatType::ReloadTime);
  Phone().Press(0, OnBuilding());
  ASSERT_TRUE(game->RunUntil([&] { return guns->CurrentBullet() == 0; }));
  Phone().Release(0, OnBuilding());
  const double emptied = game->Seconds();
  const auto runTo = [&](double seconds) { game->Run(float(emptied + seconds - game->Seconds())); };

  // Away and straight back, which refills it, and one shot before the stopped reload would have ended.
  ASSERT_TRUE(guns->TrySwapGun());
  bool back = false;
  // The first swap has to end before this one is accepted, hence the repeated tries. Once true,
  // `back` keeps TrySwapGun() from being called again and swapping once more.
  ASSERT_TRUE(game->RunUntil([&] { return back = back || guns->TrySwapGun(); }));
  runTo(reload - 0.15f);
  game->Tap(OnBuilding());
  ASSERT_EQ(guns->GetGunType(), GunType::MachineGun);
  ASSERT_EQ(Fired(), 1);
  runTo(reload + 0.3f);
  // If the old reload had gone on, it would have filled the magazine by now and the count would be
  // 0.
  EXPECT_EQ(Fired(), 1);
}

TEST_F(Guns, EachRankFiresWithASoundOfItsOwn) {
  for (const int rank : {1, 2, 3, 4}) {
    Begin(int(GunType::MachineGun), rank);
    Witness witness(*game);
    game->Tap(OnBuilding());
    ASSERT_TRUE(game->Tap("SelectRocketLauncher"));
    game->Run(1);
    game->Tap(OnBuilding());
    game->Step();
    const std::vector<std::string> heard = witness.TakeSounds();
    const std::string ownRank = "_Lv" + std::to_string(rank);
    for (const std::string& key : heard) {
      // Sounds without a rank in their key may be heard at any rank; those with one must carry the
      // current rank.
      EXPECT_TRUE(key.find("_Lv") == std::string::npos || key.ends_with(ownRank)) << key;
    }
    EXPECT_THAT(heard,
                testing::IsSupersetOf({"MG_Lv" + std::to_string(rank), "Rocket_Lv" + std::to_string(rank)}));
  }
}

TEST_F(Guns, AHitSoundsAndShakesTheCameraAsItsGunDoes) {
  Begin();
  Witness witness(*game);
  std::map<GunType, float> shakes;
  for (const auto& [gun, impact] :
       {std::pair(GunType::MachineGun, "MG_Impact"), {GunType::RocketLauncher, "RocketImpact"}}) {
    if (guns->GetGunType() != gun) {
      ASSERT_TRUE(game->Tap("SelectRocketLauncher"));
    }
    // Lets a swap finish before the sounds and the shake so far are discarded, so that the next
    // readings come from this gun's hit alone.
    game->Run(1);
    witness.TakeSounds();
    witness.TakeShake();
    game->Tap(OnBuilding());
    game->Run(1);
    EXPECT_THAT(witness.TakeSounds(), testing::Contains(impact));
    shakes[gun] = witness.TakeShake();
  }
  // A rocket shakes with a force of 2 and a round with 0.5; the angle follows the force.
  EXPECT_GT(shakes[GunType::MachineGun], 1e-4f);
  // 2 / 0.5 = 4.
  EXPECT_NEAR(shakes[GunType::RocketLauncher] / shakes[GunType::MachineGun], 4, 0.05f);
}

TEST_F(Guns, WarmPoolsMakeNoNewObjects) {
  Begin();
  const auto pooled = [] { return CountObjects(*Shared<World>().Root().FindDescendant("Pavok Pool")); };
  // The first burst fills the pools; the second has to manage with the objects already there.
  game->Tap(OnBuilding(), 2);
  const size_t warm = pooled();
  game->Tap(OnBuilding(), 2);
  // Makes sure that enough rounds were fired for the comparison to mean something.
  EXPECT_GT(Fired(), 20);
  EXPECT_LE(pooled(), warm + 1) << "a deeper hole keeps at most one more round in the air";
}

TEST_F(Guns, AReloadOfTheSceneIsCleanWhateverIsUnderWay) {
  Begin(int(GunType::RocketLauncher));
  const std::function<void()> interruptions[] = {[&] { game->Tap(OnBuilding()); },
                                                 [&] { game->Tap("SelectMachineGun"); },
                                                 [&] {
                                                   Phone().Press(0, OnBuilding());
                                                   game->Step();
                                                   Phone().Move(0, OnSky());
                                                   game->RunUntil([&] { return guns->CurrentBullet() == 0; });
                                                   Phone().Release(0, OnSky());
                                                 }};
  for (const auto& startSomething : interruptions) {
    // The loop variable refers to the array element itself, so its address tells which case is
    // running. Only the third, which empties a magazine to start a reload, needs the machine gun.
    guns->SelectGun(&startSomething == &interruptions[2] ? GunType::MachineGun : GunType::RocketLauncher);
    startSomething();
    Game::Global<GameManager>()->ReloadScene();
    // The reference turns false when the old scene's controller is gone, so what follows looks at
    // the new scene.
    ASSERT_TRUE(game->RunUntil([&] { return !guns; }, 1));

    bool damaged = false;
    const Tracked listener;
    Game::InScene<VOX::VoxelObjectManager>()->OnUpdatePercentDestroy.Subscribe(
        listener, [&](float) { damaged = true; });
    game->Run(2);
    EXPECT_FALSE(damaged) << "a bullet of the last scene hit the new building";
    StartPlaying();
    guns = Game::InScene<GunController>();
  }
}

TEST_F(Guns, SpawnPointsComeInWholeRings) {
  Begin();
  const Gun& gun = *guns->Object().FindInChildren<Gun>();
  const std::vector<Vec3> points = gun.BulletSpawnCoords(5, 0.5f);
  // Rings hold 1, 3 and 5 points. Five points need the third ring, which is then filled, giving 9.
  ASSERT_EQ(points.size(), 9u);
  for (size_t i = 0; i < points.size(); ++i) {
    // The root of the index, rounded down, is the ring: index 0 lies at the centre, 1 to 3 at a
    // distance of 0.5, and 4 to 8 at 1.
    EXPECT_NEAR(glm::distance(points[i], gun.BulletSpawn().Position()), 0.5 * std::floor(std::sqrt(i)), 1e-4)
        << i;
  }
}

}  // namespace
}  // namespace Testing
