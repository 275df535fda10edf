#include "core/interfaces/supply.h"
#include "engine/graphics/camera.h"
#include "gameplay/level/gift_box.h"
#include "tests/support/full_disk.h"
#include "tests/ui/screen_test.h"

namespace Testing {
namespace {

class Payments;

/// A way that gold moves, from the first screen of a level on.
struct Way {
  const char* name;
  int level;
  std::function<void(Payments&)> pay;
  /// What the payment buys, as the game holds it. None where only the gold changes.
  std::function<int()> bought;
  /// Stores more before the start.
  std::function<void()> prepare = {};
};

void PrintTo(const Way& way, std::ostream* out) {
  *out << way.name;
}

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
    SaveStore().SaveBool("NeverRate", true);
    if (way.prepare) way.prepare();
  };
  BootAt(way.level);
  const auto holdings = [&] { return std::pair(Gold(), way.bought ? way.bought() : 0); };
  const auto before = holdings();
  way.pay(*this);
  const auto paid = holdings();
  ASSERT_NE(paid.first, before.first);
  if (way.bought) {
    ASSERT_NE(paid.second, before.second);
  }

  BootAfterCrash();
  EXPECT_EQ(holdings(), paid);
}

using HeldBackPayments = ScreenTest;

TEST_F(HeldBackPayments, ReachTheSaveSoonAfterTheDiskHasRoomAgainThoughNothingElseIsSaved) {
  settings.beforeBoot = [] {
    SaveStore().SaveText("SaveUserDataKey", R"({"playerGold":5000,"cashIn":5000})");
  };
  BootAt(4);
  {
    const FullDisk full;
    Press("UpgradeDamage");
  }
  const int paid = Gold();
  ASSERT_LT(paid, 5000);
  game->Run(1.5f);

  BootAfterCrash();
  EXPECT_EQ(Gold(), paid);
  EXPECT_EQ(Game::Global<IGunStats>()->Source().statLevelMap.at(StatType::Damage), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, Payments, testing::ValuesIn(kWays),
                         [](const testing::TestParamInfo<Way>& way) { return way.param.name; });

}  // namespace
}  // namespace Testing
