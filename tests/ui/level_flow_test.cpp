/*
 * Plays the whole game through its screens and checks what a player gets: gold, levels, upgrades,
 * advertisements and lessons. A test puts the SDK script, screen size or save data that the start
 * depends on into the settings before it boots, then presses widgets by name, ends a level with a
 * reported share of destruction, and awaits the next screen. Results are read from the texts on
 * the screen, the game's own state and the recorded analytics events. Values that belong to the
 * current level or rank, such as the reward, are taken before the win or purchase that moves on.
 */
#include <algorithm>
#include <climits>

#include <fmt/ranges.h>

#include "core/interfaces/supply.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/timing/tween.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "gameplay/guns/gun_controller.h"
#include "tests/support/game/witness.h"
#include "tests/ui/screen_test.h"
#include "ui/hud/gift_box_explosion_fx.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using LevelDisplay = ScreenTest;
using HomeWindow = ScreenTest;
using Upgrades = ScreenTest;

/// A finger that was already down when the scene began to fade still ends in a click.
void ClickThroughTheFade(std::string_view button) {
  // Raises the event itself instead of touching the screen, so neither a fade nor a window on top
  // can stop it. The button must still be shown.
  Game::Shown(button)->Get<Button>().OnClick.Raise();
}

int Reward() {
  return Game::Global<ILevelSupplier>()->GetLevelSO()->reward;
}

GunStatSO& Progression() {
  return Game::Global<IGunStats>()->Source();
}

// Level 0 is what a rank starts with, so the first thing to buy is level 1.
int FirstPriceOf(StatType stat) {
  return Progression().GetCurrentStat(stat)->levels.at(1).cost;
}

class RewardWindow : public ScreenTest {
 protected:
  /// Wins level 5 with no gold, and waits until the window can show an advertisement.
  void WinForTheWindow() {
    BootAt(5);
    // Keeps the rating popup from coming before the reward window.
    SaveStore().SaveBool("NeverRate", true);
    // From zero, the gold after the window is exactly what the window paid.
    SetGold(0);
    WinAtOnce();
    Await("RewardMultiply");
    game->Run(2);  // Advertisements keep their distance from each other.
  }

  /// The amount that the advertisement's button offers.
  static std::string Offer() {
    for (std::string& text : TextsOn("RewardMultiply"))
      if (text.starts_with('+')) return text;
    return "";
  }

  /// The multiplier of the zone that the arrow stands in, from the bounds the window is built with.
  static int ZoneUnderArrow() {
    // Works the multiplier out from the arrow's place alone, to hold against the text on the
    // button. With bounds at 50, 100 and 150, an arrow at -100 gives the distance 100; lower_bound
    // stops at the bound equal to it, index 1, and 5 - 1 makes 4. At 101 the index is 2 and the
    // multiplier 3, and beyond the last bound it is 2.
    const SceneObject& arrow = *Game::Shown("Arrow");
    std::vector<float> bounds;
    for (const auto& child : arrow.Parent()->Children())
      if (child->Name() == "Bound") bounds.push_back(std::abs(child->LocalPosition().x));
    std::ranges::sort(bounds);
    const auto within = std::ranges::lower_bound(bounds, std::abs(arrow.LocalPosition().x));
    return 5 - int(within - bounds.begin());
  }

  static std::string OfferUnderArrow() { return fmt::format("+{}", Reward() * ZoneUnderArrow()); }

  /// The amounts offered over so many seconds, in the order they came.
  std::vector<std::string> OffersOver(float seconds) {
    // Holds the present offer from the start, then one entry for each change, so an amount that
    // comes back is listed again and a standing arrow leaves a single entry.
    std::vector<std::string> offers{Offer()};
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
      game->Step();
      if (Offer() != offers.back()) offers.push_back(Offer());
    }
    return offers;
  }
};

class Lessons : public ScreenTest {
 protected:
  void BootIntoLesson(int level) {
    // Runs before the game reads its save, so the lesson counts as not yet done when the level
    // starts.
    settings.beforeBoot = [level] {
      SaveStore().SaveBool(fmt::format("Tutorial {} Complete", level), false);
    };
    BootAt(level);
  }

  void EmptyTheRocketLauncher() {
    player->PlayUntil([] { return Game::Shown("Spotlight") != nullptr; });
  }
};

TEST_F(LevelDisplay, CountsIntegrityDownAndEndsTheLevelOnlyBeyondZero) {
  BootAt(1);
  StartPlaying();
  EXPECT_FALSE(Game::Shown("Home"));
  // The integrity shown is 1 - share / 0.8, so 0.1 gives 87.5% and 0.8 gives 0%. A share below
  // zero stays at 100%.
  for (const auto& [share, text] : {std::pair{-1.0f, "100%"}, {0.1f, "87.5%"}, {0.4f, "50%"}, {0.8f, "0%"}}) {
    ReportDestroyed(share);
    EXPECT_THAT(TextsOn("PlayingUI"), Contains(text));
  }
  EXPECT_EQ(Game::State(), GameState::Playing);

  const int expected = Gold() + Reward();
  // Just past 0.8 the level ends. The second report comes after the end and must not pay again.
  ReportDestroyed(0.81f);
  ReportDestroyed(0.9f);
  Await("Start");
  EXPECT_EQ(Game::Level(), 2);
  EXPECT_EQ(Gold(), expected);
}

TEST_F(LevelDisplay, ShowsTheStageRowByTheLevelsAsset) {
  struct Case {
    int level;
    std::vector<std::string> marks;  ///< Of each node in turn.
  };
  // These levels lie on one row of four nodes: level 5 stands on the first, 6 on the second and 8
  // on the last, which is the boss, so that node carries two marks.
  for (const auto& [level, marks] : {Case{5, {"Current", "", "", "Boss"}},
                                     {6, {"Passed", "Current", "", "Boss"}},
                                     {8, {"Passed", "Passed", "Passed", "Current Boss"}}}) {
    BootAt(level);
    ASSERT_EQ(Game::Global<ILevelSupplier>()->GetLevelSO()->id, level);
    std::vector<std::string> shown;
    for (const auto& node : Game::Shown("StateNode")->Parent()->Children()) {
      std::vector<std::string> on;
      for (const char* mark : {"Passed", "Current", "Boss"})
        if (node->FindDescendant(mark)->IsActive()) on.emplace_back(mark);
      shown.push_back(fmt::format("{}", fmt::join(on, " ")));
    }
    EXPECT_EQ(shown, marks) << level;
  }
}

TEST_F(LevelDisplay, AsksForARatingAtTheThirdAndSixthEndsAndShowsAnInterstitialFromTheFourth) {
  settings.sdkScript.remoteValues["inter_ad_capping"] = "0";
  struct Case {
    int level;
    bool rates;
    bool interstitial;
  };
  for (const auto& [level, rates, interstitial] :
       {Case{3, true, false}, {4, false, true}, {5, false, true}, {6, true, true}, {7, false, true}}) {
    BootAt(level);
    WinAtOnce();
    bool rated = false;
    bool sawInterstitial = false;
    ASSERT_TRUE(game->RunUntil([&] {
      // The condition also acts in each frame: it closes any advertisement and puts off the
      // rating, which would otherwise keep the reward button out of reach. The format is noted
      // first, since the tap below takes the card away.
      sawInterstitial = sawInterstitial || Ads().CardFormat() == Platform::AdFormat::Interstitial;
      if (Ads().CardFormat()) game->Tap(Desktop::AdStage::CloseButton().Centre());
      if (CanReach("RateLater")) {
        rated = true;
        game->Tap("RateLater");
      }
      return CanReach("RewardTake");
    }));
    EXPECT_EQ(rated, rates) << level;
    EXPECT_EQ(sawInterstitial, interstitial) << level;
  }
}

TEST_F(LevelDisplay, ShowsAndSoundsWhatThePlayerIsToKnow) {
  BootAt(5);
  SaveStore().SaveBool("NeverRate", true);
  SetGold(100'000);
  Witness witness(*game);
  const auto contains = [](const std::vector<std::string>& texts, std::string_view part) {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != text.npos; });
  };

  // A bonus bought, and a rank completed, which presents the next one's guns.
  Press("UpgradeDamage");
  const std::vector<std::string> damageCard = TextsOn("UpgradeDamage");
  // Read while this rank is current; the purchases below complete it, and the same call would then
  // give the next rank's table.
  const float bonus = Progression().GetCurrentStat(StatType::Damage)->levels.at(1).uiUpgradeStat;
  for (int i = 0; i < 3; ++i) Press("UpgradeDamage");
  for (int i = 0; i < 6; ++i) Press(i % 2 == 0 ? "UpgradeFireRate" : "UpgradeMagazineSize");
  Press("NewGunsClose");

  Press("Start");
  ASSERT_TRUE(game->RunUntil([] { return Game::State() == GameState::Playing; }));
  game->Run(1);
  const float spareAlpha = Game::Shown("SelectRocketLauncher")->Get<AlphaGroup>().Alpha();
  Press("Home");
  Press("HomeNo");

  // A won level, and its reward counted in on the next screen.
  const int reward = Reward();
  ReportDestroyed(0.9f);
  Press("RewardTake");
  std::vector<std::string> counted;
  // The delta is on the screen only for a while, so the texts of every frame are gathered until
  // the start button can be reached.
  ASSERT_TRUE(game->RunUntil([&] {
    std::ranges::copy(TextsOn("PrepareUI"), std::back_inserter(counted));
    return CanReach("Start");
  }));

  const std::vector<std::string> sounds = witness.TakeSounds();
  const std::pair<std::string, bool> seen[] = {
      {"the plus of a gold delta", contains(counted, fmt::format("+{}", reward))},
      {"the bonus in a stat's title", contains(damageCard, fmt::format(" + {}%", bonus))},
      {"the alpha of a gun that is not selected", spareAlpha == 0.75f},
      {"the analytics of the home button", Events("btn_home").size() == 1},
      {"the sound of a win", contains(sounds, "VictorySFX")},
      {"the sound of new guns", contains(sounds, "GunUnlockedSFX")},
  };
  for (const auto& [what, isSeen] : seen) EXPECT_TRUE(isSeen) << what;
}

TEST_F(LevelDisplay, ShowsAReloadAndAGiftUntilTheirTimeIsUp) {
  BootAt(4);
  StartPlaying();
  Game::InScene<IReloadBulletUI>()->Show(2, 2);
  Game::InScene<IGoldPopup>()->Show(75, {100, 600});
  game->Run(0.5f);
  EXPECT_THAT(TextsOn("Reload"), Contains("1.5"));
  EXPECT_THAT(TextsOn("GoldPopup"), ElementsAre("+75"));
  EXPECT_LT(glm::distance(Game::ScreenPointOf(*Game::Shown("GoldPopup")), Vec2(100, 600)), 1);

  game->Run(2.6f);
  EXPECT_THAT(TextsOn("Reload"), IsEmpty());
  EXPECT_FALSE(Game::Shown("GoldPopup"));
}

TEST_F(LevelDisplay, KeepsTheRocketLauncherLockedUntilTheSecondLevelHasPresentedIt) {
  BootAt(2);
  StartPlaying();
  Press("SelectRocketLauncher");
  game->Run(1);
  EXPECT_EQ(Game::InScene<Runtime::GunController>()->GetGunType(), GunType::MachineGun);

  ReportDestroyed(0.9f);
  Await("NewGunClose");
  // The win is not counted yet while the window for the new gun stands.
  EXPECT_EQ(Game::Level(), 2);
  Press("NewGunClose");
  Press("Start");
  Press("SelectRocketLauncher");
  game->Run(1);
  EXPECT_EQ(Game::InScene<Runtime::GunController>()->GetGunType(), GunType::RocketLauncher);
}

TEST_F(RewardWindow, PaysOnceWhenTappedTwiceAndTheNextScreenCountsItIn) {
  BootAt(5);
  const int before = Gold();
  const int reward = Reward();
  WinAtOnce();
  Press("RewardTake");
  // The reward has been taken, so neither late click may pay it a second time.
  ClickThroughTheFade("RewardTake");
  ClickThroughTheFade("RewardMultiply");

  ASSERT_TRUE(game->RunUntil([] { return Game::Shown("Coins") != nullptr; }));
  // The coins are still flying here, so the screen shows the old amount; the new one must be there
  // once the start button is.
  EXPECT_THAT(TextsOn("PrepareUI"), Contains(std::to_string(before)));
  Await("Start");
  EXPECT_THAT(TextsOn("PrepareUI"), Contains(std::to_string(before + reward)));
  EXPECT_EQ(Game::Level(), 6);
  EXPECT_THAT(Events("get_coin_ads"), SizeIs(1));
  EXPECT_FALSE(Ads().ViewRect(Platform::AdFormat::Mrec));
}

TEST_F(RewardWindow, IsCelebratedOnlyOnTheScreenAfterTheWin) {
  BootAt(5);
  SaveStore().SaveBool("NeverRate", true);
  const std::string plus = fmt::format("+{}", Reward());
  // Whether the coins fly or the reward is counted in before the next screen's start button is there.
  const auto celebrates = [&] {
    // A Ref turns false when its object is destroyed. The old camera goes with its scene, so this
    // tells the next screen from the one being left, whatever buttons either shows.
    const Ref<SceneObject> before = Camera::Main()->Object();
    bool isSeen = false;
    EXPECT_TRUE(game->RunUntil([&] {
      isSeen =
          isSeen || Game::Shown("Coins") != nullptr || std::ranges::count(TextsOn("PrepareUI"), plus) > 0;
      return !before && CanReach("Start");
    }));
    return isSeen;
  };
  WinAtOnce();
  Press("RewardTake");
  EXPECT_TRUE(celebrates());
  StartPlaying();
  Press("Home");
  Press("HomeYes");
  EXPECT_FALSE(celebrates()) << "a level played again has not been won again";
  EXPECT_EQ(Game::Level(), 6);
}

TEST_F(RewardWindow, MultipliesTheRewardForAnAdvertisementWithoutOverflowing) {
  BootAt(5);
  // INT_MAX / 2 + 1 is 1,073,741,824, and even the smallest multiplier, 2, takes it to one more
  // than INT_MAX, so the payment has to stop at the limit. For 100 the arrow may stand anywhere,
  // and all four multipliers are right.
  for (const int reward : {100, INT_MAX / 2 + 1}) {
    std::const_pointer_cast<LevelSO>(Game::Global<ILevelSupplier>()->GetLevelSO())->reward = reward;
    // The second round wins level 6, after which the rating would be asked for.
    SaveStore().SaveBool("NeverRate", true);
    SetGold(0);
    WinAtOnce();
    Await("RewardMultiply");
    game->Run(2);  // Advertisements keep their distance from each other.
    Press("RewardMultiply");
    WatchAdvertisement();

    EXPECT_THAT(TextsOn("RewardMultiply"), Contains(fmt::format("+{}", Gold())));
    EXPECT_THAT(Gold(),
                testing::AnyOfArray(reward == 100 ? std::vector{200, 300, 400, 500} : std::vector{INT_MAX}));
    EXPECT_EQ(Events("get_coin_ads").back()["type"], "ads");
  }
  EXPECT_EQ(Game::Level(), 7);
}

TEST_F(RewardWindow, EachZoneOfTheGaugePaysItsOwnMultiplier) {
  struct Case {
    size_t zone;  ///< Of the bounds from the middle out: those of x5, x4 and x3.
    float past;   ///< How far beyond the bound the arrow stands.
    float side;
    int multi;
  };
  // A bound belongs to the zone within it, and the sides are alike.
  for (const auto& [zone, past, side, multi] :
       {Case{0, 0, -1, 5}, {0, 1, 1, 4}, {1, 0, -1, 4}, {1, 1, 1, 3}, Case{2, 0, 1, 3}, {2, 1, -1, 2}}) {
    WinForTheWindow();
    SceneObject& arrow = *Game::Shown("Arrow");
    std::vector<float> bounds;
    for (const auto& child : arrow.Parent()->Children())
      if (child->Name() == "Bound") bounds.push_back(std::abs(child->LocalPosition().x));
    std::ranges::sort(bounds);
    ASSERT_THAT(bounds, SizeIs(3));

    // Without this the swing would carry the arrow off the place it is given next.
    Tweens::Kill(arrow);
    const Vec3 at = arrow.LocalPosition();
    // For zone 1, past 1 and side 1 the arrow stands one unit outside the second bound, where x3
    // begins.
    arrow.SetLocalPosition({side * (bounds.at(zone) + past), at.y, at.z});
    const int reward = Reward();
    Press("RewardMultiply");
    WatchAdvertisement();
    EXPECT_EQ(Gold(), reward * multi) << zone << " " << past;
  }
}

TEST_F(RewardWindow, PaysTheAmountShownAtTheTapThoughTheAdvertisementIsSlowToOpen) {
  // Time enough for the arrow to swing across several zones.
  settings.sdkScript.Open(Platform::AdFormat::Rewarded).delay = 3;
  WinForTheWindow();
  Press("RewardMultiply");
  const std::string shown = Offer();
  // The 2.5 seconds fit within the delay of 3, so all the frames come before the advertisement
  // opens; a single entry means the offer never changed.
  EXPECT_THAT(OffersOver(2.5f), ElementsAre(shown));
  WatchAdvertisement();
  EXPECT_EQ(fmt::format("+{}", Gold()), shown);
}

TEST_F(RewardWindow, OffersWhatTheArrowPointsAtInEveryFrameAndPaysItAtTheTap) {
  WinForTheWindow();
  // Two swings cross each of the five edges between zones twice.
  int crossings = 0;
  for (int frame = 0; frame < 240; ++frame) {
    const int before = ZoneUnderArrow();
    game->Step();
    // Adds 1 when the zone has changed in this frame. The count below makes sure the arrow did
    // move, for on a standing one the comparison of texts would prove little.
    crossings += ZoneUnderArrow() != before;
    EXPECT_EQ(Offer(), OfferUnderArrow()) << "frame " << frame;
  }
  EXPECT_GE(crossings, 8);

  // The finger lifts in the frame after the one that drew the arrow in a new zone.
  const Vec2 button = *game->Reach(Game::Shown("RewardMultiply"));
  game->GetPhone().Press(0, button);
  // Holds the finger down until the arrow enters another zone, so the release falls in the very
  // next frame. A payment worked out from the position before the change would show a different
  // multiplier.
  for (int zone = ZoneUnderArrow(); zone == ZoneUnderArrow();) game->Step();
  const int tapped = ZoneUnderArrow();
  const int reward = Reward();
  game->GetPhone().Release(0, button);
  game->Step();
  EXPECT_EQ(ZoneUnderArrow(), tapped) << "the arrow stops where it was seen";
  EXPECT_EQ(Offer(), OfferUnderArrow());
  WatchAdvertisement();
  EXPECT_EQ(Gold(), reward * tapped);
}

TEST_F(RewardWindow, SwingsAgainWhenTheAdvertisementIsRefusedFailsToOpenOrClosesUnpaid) {
  using Desktop::Reply;
  using Platform::AdFormat;
  const struct {
    Desktop::Reply* reply;  ///< Fails, if there is one.
    bool isLeftEarly;
  } cases[] = {{&settings.sdkScript.Load(AdFormat::Rewarded), false},
               {&settings.sdkScript.Open(AdFormat::Rewarded), false},
               {nullptr, true}};
  for (const auto& [reply, isLeftEarly] : cases) {
    settings.sdkScript = {};
    if (reply != nullptr) reply->kind = Reply::kFail;
    WinForTheWindow();
    Press("RewardMultiply");
    if (isLeftEarly) {
      ASSERT_TRUE(game->RunUntil([&] { return Ads().CardFormat().has_value(); }));
      game->Tap(Desktop::AdStage::CloseButton().Centre());
      ASSERT_FALSE(Ads().CardFormat());
    }
    game->Run(0.5f);
    // Four or more entries in two seconds mean that the arrow is swinging again.
    EXPECT_THAT(OffersOver(2).size(), testing::Ge(4u)) << isLeftEarly;
    EXPECT_EQ(Gold(), 0);

    const int reward = Reward();
    // The plain reward can still be taken, once and unmultiplied.
    Press("RewardTake");
    ASSERT_TRUE(game->RunUntil([] { return Game::Level() == 6; }));
    EXPECT_EQ(Gold(), reward);
  }
}

TEST_F(RewardWindow, BothWaysOfPayingStopAtTheLimitAndReportOnce) {
  // The first levels pay without the window, the later ones through it.
  for (const int level : {1, 5}) {
    BootAt(level);
    SaveStore().SaveBool("NeverRate", true);
    // One below the limit, so any reward above 1 would overflow if it were simply added.
    SetGold(INT_MAX - 1);
    WinAtOnce();
    if (level == 5) Press("RewardTake");
    ASSERT_TRUE(game->RunUntil([&] { return Game::Level() == level + 1; })) << level;
    game->Run(1);

    EXPECT_EQ(Gold(), INT_MAX) << level;
    ASSERT_THAT(Events("get_coin_ads"), SizeIs(1)) << level;
    EXPECT_EQ(Events("get_coin_ads")[0]["type"], "free");
    // The cash reported is the balance after the payment, not the amount paid.
    EXPECT_EQ(Events("get_coin_ads")[0]["cash"], std::to_string(INT_MAX));
    EXPECT_EQ(Events("get_coin_ads")[0]["level"], std::to_string(level));
  }
}

TEST_F(HomeWindow, TakesOneAnswerAndRestartsTheLevel) {
  BootAt(2);
  StartPlaying();
  Press("Home");
  Press("HomeNo");
  EXPECT_FALSE(Game::Shown("HomeWindow"));

  Press("Home");
  Press("HomeYes");
  // Only the first answer counts: the repeated Yes changes nothing, and the No does not close the
  // window while the scene is leaving.
  ClickThroughTheFade("HomeYes");
  ClickThroughTheFade("HomeNo");
  EXPECT_TRUE(Game::Shown("HomeWindow"));
  Await("Start");
  EXPECT_EQ(Game::Level(), 2);
}

TEST_F(HomeWindow, IsOutOfReachOnceTheLevelHasEnded) {
  BootAt(5);
  SaveStore().SaveBool("NeverRate", true);
  const int expected = Gold() + Reward();
  StartPlaying();
  Button& home = Game::Shown("Home")->Get<Button>();
  Press("Home");
  Button& yes = Game::Shown("HomeYes")->Get<Button>();
  ReportDestroyed(0.9f);
  game->Step();
  EXPECT_FALSE(CanReach("Home"));
  EXPECT_FALSE(CanReach("HomeYes"));

  // Fingers that were already down still end in clicks.
  yes.OnClick.Raise();
  home.OnClick.Raise();
  game->Step();
  EXPECT_FALSE(Game::Shown("HomeWindow"));
  Press("RewardTake");
  ASSERT_TRUE(game->RunUntil([] { return Game::Level() == 6; }));
  EXPECT_EQ(Gold(), expected);
}

TEST_F(HomeWindow, AYesThatWaitsForItsAdvertisementGivesWayToTheWin) {
  settings.sdkScript.remoteValues["inter_ad_capping"] = "0";
  // Holds up the way home for three seconds, in which the level is won. The win must then stand:
  // level 6 comes next and the reward is paid.
  settings.sdkScript.Open(Platform::AdFormat::Interstitial).delay = 3;
  BootAt(5);
  SaveStore().SaveBool("NeverRate", true);
  const int expected = Gold() + Reward();
  StartPlaying();
  Press("Home");
  Press("HomeYes");
  ReportDestroyed(0.9f);
  Press("RewardTake");
  ASSERT_TRUE(game->RunUntil([] { return Game::Level() == 6; }));
  EXPECT_EQ(Gold(), expected);
}

TEST_F(Upgrades, CostGoldWhileThereIsEnoughAndAnAdvertisementAfterThat) {
  BootAt(4);
  // Exactly the price is enough, and leaves 0; one less, as below, turns the button into an offer
  // for an advertisement.
  SetGold(FirstPriceOf(StatType::Damage));
  EXPECT_THAT(TextsOn("UpgradeDamage"), testing::Not(Contains("FREE")));
  Press("UpgradeDamage");
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Progression().statLevelMap[StatType::Damage], 1);

  SetGold(FirstPriceOf(StatType::FireRate) - 1);
  EXPECT_THAT(TextsOn("UpgradeFireRate"), Contains("FREE"));
  Press("UpgradeFireRate");
  // What was earned is owed, whatever has become of the button.
  Game::Shown("UpgradeFireRate")->Destroy();
  WatchAdvertisement();
  EXPECT_EQ(Gold(), FirstPriceOf(StatType::FireRate) - 1);
  EXPECT_EQ(Progression().statLevelMap[StatType::FireRate], 1);

  ASSERT_THAT(Events("guns_upgrade"), SizeIs(2));
  EXPECT_EQ(Events("guns_upgrade")[0]["item_type"], "coin");
  EXPECT_EQ(Events("guns_upgrade")[1]["item_type"], "reward_ads");
}

TEST_F(Upgrades, StopAtTheTopAndPresentTheNewGunsWhenTheRankIsComplete) {
  BootAt(4);
  SetGold(100'000);
  for (int i = 0; i < 3; ++i) Press("UpgradeDamage");
  const int left = Gold();
  Press("UpgradeDamage");
  EXPECT_EQ(Gold(), left);
  EXPECT_THAT(TextsOn("UpgradeDamage"), Contains("MAX"));

  for (int i = 0; i < 6; ++i) Press(i % 2 == 0 ? "UpgradeFireRate" : "UpgradeMagazineSize");
  game->Run(2);
  EXPECT_THAT(TextsOn("NewGunsWindow"),
              Contains(Game::Global<IGunSupplier>()->GunInRank(GunType::RocketLauncher, 2)->gunName));
  const SceneObject& holder = *Game::Shown("GunHolder");
  EXPECT_TRUE(holder.Child(0).IsActive() && !holder.Child(1).IsActive());

  Press("NewGunsClose");
  EXPECT_THAT(TextsOn("UpgradeDamage"), testing::Not(Contains("MAX")));
  EXPECT_TRUE(CanReach("Start"));
}

TEST_F(Upgrades, ThatCompleteARankAreKeptWholeOrNotAtAllThoughTheNextRankIsShorter) {
  using Levels = std::array<int, 3>;
  const auto levels = [] {
    Levels now{};
    std::ranges::transform(GunStatSO::upgradeableStats, now.begin(),
                           [](StatType stat) { return Progression().statLevelMap.at(stat); });
    return now;
  };
  // When a listener throws, the whole purchase is undone: rank 1, the levels 3, 3 and 2, and the
  // full 1000 gold. Otherwise the rank goes up, the levels start at 0 and the price is paid.
  const struct {
    bool aListenerThrows;  ///< After the rank is reached.
    int rank;
    Levels levels;
  } cases[] = {{false, 2, {0, 0, 0}}, {true, 1, {3, 3, 2}}};
  for (const auto& [aListenerThrows, rank, after] : cases) {
    settings.beforeBoot = [] {
      // One purchase short of completing the rank: three stats need level 3, and the magazine has
      // level 2.
      SaveStore().SaveInt("RankOfGun", 1);
      SaveStore().SaveInt("LevelOfStat_Damage", 3);
      SaveStore().SaveInt("LevelOfStat_FireRate", 3);
      SaveStore().SaveInt("LevelOfStat_MagazineSize", 2);
    };
    BootAt(4);
    // Valid data, though the shipped table has four levels everywhere.
    for (auto& [stat, table] : Progression().ranks.at(2).stats) table.levels.erase(3);
    const Tracked listener;
    if (aListenerThrows)
      Progression().OnRankUpgrade.Subscribe(listener, [] { throw std::out_of_range("no such gun"); });
    SetGold(1000);
    // Read before the purchase. Afterwards the same call looks in the next rank, whose level 3 was
    // erased above, and at(3) would throw.
    const int price = Progression().GetCurrentStat(StatType::MagazineSize)->levels.at(3).cost;
    Press("UpgradeMagazineSize");

    EXPECT_THAT(TakeErrors(), SizeIs(int(aListenerThrows))) << aListenerThrows;
    EXPECT_EQ(Progression().rank, rank) << aListenerThrows;
    EXPECT_EQ(levels(), after) << aListenerThrows;
    EXPECT_EQ(Gold(), aListenerThrows ? 1000 : 1000 - price);
    // Starts again from what was saved, to show that the save holds the same state as the memory
    // did, with no half of a purchase.
    BootAfterCrash();
    EXPECT_EQ(Progression().rank, rank) << "the save agrees";
    EXPECT_EQ(levels(), after);
    EXPECT_EQ(Gold(), aListenerThrows ? 1000 : 1000 - price);
  }
}

TEST_F(Lessons, ReportEveryStepInOrder) {
  Boot();
  player->PlayUntil([] { return Game::State() && Game::Level() == 4; });
  std::vector<std::string> steps = game->GetPhone().Sdks().analyticsEvents.Names();
  // Leaves out the events that this order does not cover; ElementsAre then also catches a step
  // that is reported twice.
  std::erase_if(steps, [](const std::string& name) {
    return !name.starts_with("FTUE_") || name.starts_with("FTUE_user") || name == "FTUE_lv3_upgrade";
  });
  EXPECT_THAT(steps,
              ElementsAre("FTUE_drag_zoom", "FTUE_slide_rotate", "FTUE_tap_shoot", "FTUE_finish_level1",
                          "FTUE_lv2_first_upgrade", "FTUE_lv2_taptoplay", "FTUE_finish_level2",
                          "FTUE_lv3_taptoplay", "FTUE_click_swapgun", "FTUE_finish_level3_endtut"));
}

TEST_F(Lessons, TheSecondBlocksTheStartOnlyWhileGoldCanBuyAnUpgrade) {
  settings.beforeBoot = [] { SaveStore().SaveInt("LevelSaveKey", 2); };
  Boot();
  player->PlayUntil([] { return Game::State().has_value(); });
  Await("UpgradeDamage");
  EXPECT_FALSE(CanReach("Start"));
  EXPECT_FALSE(CanReach("Settings"));

  // Set before the second boot, so the lesson finds too little gold from the start and must let
  // the player go on without an upgrade.
  SetGold(0);
  Boot();
  player->PlayUntil([] { return Game::State().has_value(); });
  ASSERT_EQ(Gold(), 0);
  Await("Start");
  StartPlaying();
  EXPECT_THAT(Events("FTUE_lv2_first_upgrade"), IsEmpty());
}

TEST_F(Lessons, TheThirdStartsOverAfterGoingHomeAndGivesWayWhenTheLevelEnds) {
  BootIntoLesson(3);
  StartPlaying();
  Press("Home");
  Press("HomeYes");
  Await("Start");
  StartPlaying();
  // Going home has cut the lesson short, so it begins again with the rocket launcher in hand.
  EXPECT_TRUE(Game::Shown("SelectRocketLauncher")->FindDescendant("Selected")->IsActive());

  EmptyTheRocketLauncher();
  // The new shape comes in the middle of the lesson; the button to press next must still get its
  // taps and Home must stay blocked.
  Game::Resize({720, 960});
  game->Step();
  EXPECT_TRUE(CanReach("SelectMachineGun"));
  EXPECT_FALSE(CanReach("Home"));

  ReportDestroyed(0.9f);
  EXPECT_FALSE(Game::Shown("Hand"));
  EXPECT_FALSE(Game::Shown("Spotlight"));
  Press("RateLater");
  Press("RewardTake");
}

TEST_F(Lessons, TheThirdLetsGoOfTheSpotlightOnceTheGunsAreSwapped) {
  BootIntoLesson(3);
  StartPlaying();
  EmptyTheRocketLauncher();
  Press("SelectMachineGun");
  game->Run(1);
  const SceneObject& tutorial = *Game::Shown("Tutorial");
  for (const char* part : {"Spotlight", "Hand"})
    EXPECT_FALSE(tutorial.FindDescendant(part)->IsActive()) << part;
}

class Layout : public ScreenTest, public testing::WithParamInterface<int> {
 protected:
  /// Every button under `object` is whole on the screen, clear of the advertisements, and gets its taps.
  void ExpectUsable(const SceneObject& object) {
    // Hidden branches are left out as a whole, since nothing in them can be tapped.
    if (!object.IsActive()) return;
    for (const auto& child : object.Children()) ExpectUsable(*child);
    if (object.Find<Button>() == nullptr) return;

    EXPECT_TRUE(game->Reach(&object)) << object.Name();
    // The corners find a button that sticks out or lies partly under an advertisement, though its
    // tap point is free.
    for (const Vec3 corner : object.Get<WidgetRect>().WorldCorners()) {
      const Vec2 point = object.FindInParents<Canvas>()->WorldCamera().WorldToScreen(corner);
      EXPECT_TRUE((Rect{Vec2(0), Screen::Size()}).Contains(point) && !game->IsCovered(point))
          << object.Name();
    }
  }

  void Check(std::string_view screen, std::string_view button, bool hasMrec) {
    Await(button);
    // The advertisement has to be up first; without it nothing would cover a button and the check
    // would pass for no reason.
    ASSERT_TRUE(Ads().ViewRect(hasMrec ? Platform::AdFormat::Mrec : Platform::AdFormat::Banner)) << screen;
    ExpectUsable(*Game::Shown(screen));
  }
};

TEST_P(Layout, LeavesEveryButtonWithinReachWhenTheScreenChangesShape) {
  settings.screenSize = {720, 960};
  BootAt(5);
  // Booted at 720 wide and then resized, so the screens have to adapt while running. The height
  // stays at 960.
  Game::Resize({GetParam(), 960});
  Check("PrepareUI", "Start", false);
  Press("Settings");
  Check("SettingsWindow", "RateUs", true);
  Press("RateUs");
  Check("RatePopup", "RateSubmit", true);
  Press("RateStar1");
  Press("RateSubmit");
  Check("FeedbackWindow", "FeedbackSend", true);
  Press("FeedbackLater");
  Press("SettingsClose");
  Press("Start");
  Check("PlayingUI", "Home", false);
  ReportDestroyed(0.9f);
  Check("RewardWindow", "RewardTake", true);
}

// The last width is the one booted with, so it checks the unchanged shape.
INSTANTIATE_TEST_SUITE_P(ScreenWidths, Layout, testing::Values(412, 540, 720));

}  // namespace
}  // namespace Testing
