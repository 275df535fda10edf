/*
 * Checks that gold and what it buys reach the save together, even when the game is killed right
 * after paying, the disk is full or something else holds the lock on the save. The tables kWays
 * and kRoomAgain each drive one parameterized test. A test seeds the save before the boot, pays on
 * the running game, notes the holdings, ends the game and boots again to compare.
 */
#include <thread>

#include "core/interfaces/supply.h"
#include "engine/graphics/camera.h"
#include "gameplay/level/gift_box.h"
#include "tests/support/faulty_vfs.h"
#include "tests/support/full_disk.h"
#include "tests/support/held_lock.h"
#include "tests/ui/screen_test.h"

namespace Testing {
namespace {

// Way::pay takes the fixture, and the fixture takes Way as its parameter type, so one of them has
// to be declared ahead.
class Payments;

/// A way that gold moves, from the first screen of a level on.
struct Way {
  const char* name;
  int level;
  // Must return with the payment made, as the test kills the game straight afterwards.
  std::function<void(Payments&)> pay;
  /// What the payment buys, as the game holds it. None where only the gold changes.
  std::function<int()> bought;
  /// Stores more before the start.
  std::function<void()> prepare = {};
};

void PrintTo(const Way& way, std::ostream* out) {
  *out << way.name;
}

// The steps in kWays are lambdas outside the class, so the protected helpers they need are made
// public here.
class Payments : public ScreenTest, public testing::WithParamInterface<Way> {
 public:
  using ScreenTest::Await;
  using ScreenTest::Press;
  using ScreenTest::ReportDestroyed;
  using ScreenTest::StartPlaying;
  using ScreenTest::Type;
  using ScreenTest::WatchAdvertisement;
  using ScreenTest::WinAtOnce;

  void Run(float seconds) { game->Run(seconds); }
  void RunUntilLevel(int level) {
    ASSERT_TRUE(game->RunUntil([level] { return Game::Level() == level; }));
  }

  void HitTheGiftBox() {
    StartPlaying();
    ReportDestroyed(0.5f);
    ASSERT_TRUE(game->RunUntil([] { return Box().GetState() == Runtime::GiftBox::State::Active; }, 40));
    Box().Explosion();
  }

  static Runtime::GiftBox& Box() { return *Camera::Main()->Object().FindInChildren<Runtime::GiftBox>(); }
  static GunStatSO& Progression() { return Game::Global<IGunStats>()->Source(); }
};

const Way kWays[] = {
    {"StatUpgrade", 4, [](Payments& test) { test.Press("UpgradeDamage"); },
     [] { return Payments::Progression().statLevelMap.at(StatType::Damage); }},
    {"RankUpgrade", 4, [](Payments& test) { test.Press("UpgradeMagazineSize"); },
     [] { return Payments::Progression().rank; },
     [] {
       // Leaves MagazineSize one step short of the other two, so that the single press raises it
       // to 3 and the rank with it.
       for (const char* stat : {"Damage", "FireRate"})
         SaveStore().SaveInt(std::string("LevelOfStat_") + stat, 3);
       SaveStore().SaveInt("LevelOfStat_MagazineSize", 2);
     }},
    {"FirstLevel", 1,
     [](Payments& test) {
       test.WinAtOnce();
       test.RunUntilLevel(2);
     },
     Game::Level},
    {"NewGunLevel", 2,
     [](Payments& test) {
       test.WinAtOnce();
       test.Press("NewGunClose");
       test.RunUntilLevel(3);
     },
     Game::Level},
    {"RewardWindow", 5,
     [](Payments& test) {
       test.WinAtOnce();
       test.Press("RewardTake");
       test.RunUntilLevel(6);
     },
     Game::Level},
    {"RewardAdvertisement", 5,
     [](Payments& test) {
       test.WinAtOnce();
       test.Await("RewardMultiply");
       test.Run(2);  // Advertisements keep their distance from each other.
       test.Press("RewardMultiply");
       test.WatchAdvertisement();
       test.RunUntilLevel(6);
     },
     Game::Level},
    {"GiftBox", 5, [](Payments& test) { test.HitTheGiftBox(); },
     [] { return int(SaveStore().LoadBool("GiftboxActive_5")); }},
    {"DebugPanel",
     4,
     [](Payments& test) {
       test.Press("Debug");
       test.Type("DebugGold", "900");
       test.Press("DebugSetGold");
     },
     {}},
};

TEST_P(Payments, AreStoredAtOnceWithWhatTheyBuy) {
  const Way& way = GetParam();
  settings.options.debugPanel = true;
  settings.beforeBoot = [&] {
    SaveStore().SaveText("SaveUserDataKey", R"({"playerGold":5000,"cashIn":5000})");
    // Keeps the rating panel from coming between a win and the windows that the ways press.
    SaveStore().SaveBool("NeverRate", true);
    if (way.prepare) way.prepare();
  };
  BootAt(way.level);
  const auto holdings = [&] { return std::pair(Gold(), way.bought ? way.bought() : 0); };
  const auto before = holdings();
  way.pay(*this);
  const auto paid = holdings();
  // Without a change here the comparison after the crash would prove nothing.
  ASSERT_NE(paid.first, before.first);
  if (way.bought) {
    ASSERT_NE(paid.second, before.second);
  }

  BootAfterCrash();
  EXPECT_EQ(holdings(), paid);
}

/// What follows a purchase that a full disk held back, up to the moment the game ends.
struct RoomAgain {
  const char* name;
  /// Whether the save's own tries, once a second, may help. Without them only what the game does can store
  /// it.
  bool retries;
  std::function<void(Game&)> whileFull;
  std::function<void(Game&)> afterwards;
  bool killed;
};

void PrintTo(const RoomAgain& room, std::ostream* out) {
  *out << room.name;
}

// The save's retries go by the real clock, so stepping a fixed number of frames could end before
// one is due.
void PlayFor(Game& game, std::chrono::milliseconds realTime) {
  const auto end = std::chrono::steady_clock::now() + realTime;
  while (std::chrono::steady_clock::now() < end) game.Step();
}

const RoomAgain kRoomAgain[] = {
    {"PlayOnForTwoSeconds", true, {}, [](Game& game) { PlayFor(game, std::chrono::seconds(2)); }, true},
    {"PauseFiveFramesLater",
     false,
     {},
     [](Game& game) {
       game.Step(5);
       game.GetPhone().SetInBackground(true);
     },
     true},
    {"QuitASixthOfASecondLater", false, {}, [](Game& game) { game.Run(1.0f / 6); }, false},
    // The player leaves the game to make room, and the system ends it there.
    {"StayInTheBackgroundForTwoSeconds", true, [](Game& game) { game.GetPhone().SetInBackground(true); },
     [](Game&) { std::this_thread::sleep_for(std::chrono::seconds(2)); }, true},
};

class HeldBackPayment : public ScreenTest, public testing::WithParamInterface<RoomAgain> {};

TEST_P(HeldBackPayment, ReachesTheSaveOnceTheDiskHasRoomAgain) {
  const RoomAgain& room = GetParam();
  // An hour puts the retries out of the test's reach. It has to be set before the boot.
  if (!room.retries) settings.saveTiming.retrySeconds = 3600;
  settings.beforeBoot = [] {
    SaveStore().SaveText("SaveUserDataKey", R"({"playerGold":5000,"cashIn":5000})");
  };
  BootAt(4);
  {
    // The disk is full until this block ends. The upgrade still goes through in memory, which the
    // check on gold below confirms.
    const FullDisk full;
    Press("UpgradeDamage");
    if (room.whileFull) room.whileFull(*game);
  }
  const int paid = Gold();
  ASSERT_LT(paid, 5000);
  room.afterwards(*game);

  if (room.killed) {
    BootAfterCrash();
  } else {
    game.reset();
    Boot();
  }
  EXPECT_EQ(Gold(), paid);
  EXPECT_EQ(Game::Global<IGunStats>()->Source().statLevelMap.at(StatType::Damage), 1);
}

INSTANTIATE_TEST_SUITE_P(Then, HeldBackPayment, testing::ValuesIn(kRoomAgain),
                         [](const testing::TestParamInfo<RoomAgain>& room) { return room.param.name; });

using LockedSave = ScreenTest;

TEST_F(LockedSave, HoldsUpNoFrameAndGetsAllThatWaitedOnceLetGo) {
  settings.beforeBoot = [] {
    SaveStore().SaveText("SaveUserDataKey", R"({"playerGold":5000,"cashIn":5000})");
  };
  BootAt(4);
  // The first run has created and seeded the save, and closing it lets the test take the lock
  // before the next start.
  game.reset();

  int paid = 0;
  {
    // From the start on, so that the count of starts waits too. Nothing fails through it: it only counts
    // SQLite's waits for a lock.
    FaultyVfs disk;
    // Optional, so that the lock can be let go in the middle of the block while the disk goes on
    // counting.
    std::optional<HeldLock> other(std::in_place, data / "save.db");
    Boot();
    Press("UpgradeDamage");
    paid = Gold();
    ASSERT_LT(paid, 5000);
    game->Run(5);
    // Counts for this thread alone, the one that steps the frames; a wait on another thread would
    // hold up no frame.
    EXPECT_EQ(disk.AskedToSleep(std::this_thread::get_id()), 0) << "a wait for the lock";

    other.reset();
    PlayFor(*game, std::chrono::seconds(2));
    // Its connections must close while it still stands.
    LeaveAsKilled();
  }
  Boot();
  game->Step();
  EXPECT_EQ(Gold(), paid);
  EXPECT_EQ(Game::Global<IGunStats>()->Source().statLevelMap.at(StatType::Damage), 1);
  // The seeding run, the one under the lock and this one. A lost count from the locked run would
  // give 2.
  EXPECT_EQ(Game::Global<GameManager>()->OpenGameCount(), 3);
}

// The names end up in the test names, so each must be unique in its table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryWay, Payments, testing::ValuesIn(kWays),
                         [](const testing::TestParamInfo<Way>& way) { return way.param.name; });

}  // namespace
}  // namespace Testing
