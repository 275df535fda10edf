/*
 * Drives the settings, rating, feedback, debug, gun swap and buff upgrade widgets of a booted game
 * by simulated taps, and checks what they show, store and charge. A test sets its options before
 * it boots, then presses widgets by name and reads the outcome from services, the save or the
 * texts on screen. Press waits for its button to come within reach and settle, while a bare Tap
 * acts at once, which lets a test hit a widget in mid-animation or mid-cooldown.
 */
#include <chrono>

#include "app/screens/window.h"
#include "core/data/app_settings.h"
#include "engine/graphics/texture.h"
#include "engine/resources/resources.h"
#include "engine/widgets/image.h"
#include "gameplay/buffs/buff_manager.h"
#include "gameplay/guns/gun_controller.h"
#include "tests/support/loopback_server.h"
#include "tests/ui/screen_test.h"
#include "ui/buffs/buff_upgrade_button.h"
#include "ui/hud/swap_gun_button.h"
#include "ui/rating/rate_feedback.h"

namespace Testing {
namespace {

using namespace App;
using namespace Runtime::UI;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using SettingsWindow = ScreenTest;
using DebugPanel = ScreenTest;
using SwapButton = ScreenTest;

TEST_F(SettingsWindow, SwitchesOncePerSlideAndOpensAgainAsItWasLeft) {
  BootAt(4);
  Press("Settings");
  Press("MusicSwitch");
  // Tap does not wait as Press does, so this lands while the switch is still sliding and must not
  // count. If it did, music would be back on and the MusicOn check below would fail.
  ASSERT_TRUE(game->Tap("MusicSwitch"));
  Press("VibrationSwitch");
  EXPECT_FALSE(Game::Global<IMusicHandler>()->MusicOn());
  EXPECT_FALSE(Game::Global<IVibrationHandler>()->VibrateOn());
  EXPECT_TRUE(Game::Global<ISoundHandler>()->SoundOn());

  Press("SettingsClose");
  Await("Settings");
  EXPECT_TRUE(Ads().ViewRect(Platform::AdFormat::Banner));
  EXPECT_FALSE(Ads().ViewRect(Platform::AdFormat::Mrec));
  Press("Settings");
  Press("MusicSwitch");
  EXPECT_TRUE(Game::Global<IMusicHandler>()->MusicOn());
}

class Rating : public ScreenTest {
 protected:
  /// Whether the picture is to be seen on the widget or below it.
  static bool Shows(const SceneObject& widget, const std::string& picture) {
    if (!widget.IsActive()) return false;
    if (const auto* image = widget.Find<Image>(); image && image->GetTexture() == LoadTexture(picture))
      return true;
    return std::ranges::any_of(widget.Children(), [&](const auto& child) { return Shows(*child, picture); });
  }

  static std::vector<std::string> Marks() {
    std::vector<std::string> keys{"IsRated", "NeverRate", "Rated disadvantage"};
    std::erase_if(keys, [](const std::string& key) { return !SaveStore().LoadBool(key); });
    return keys;
  }

  void Answer(std::initializer_list<std::string_view> buttons) {
    if (Game::Shown("SettingsWindow") == nullptr) Press("Settings");
    Press("RateUs");
    for (const std::string_view button : buttons) Press(button);
  }

  void SendFeedbackTo(const std::string& endpoint) {
    settings.beforeBoot = [endpoint] {
      AppSettings::Get();
      Resources::Load<AppSettings>("settings.json")->feedbackEndpoint = endpoint;
    };
    // No rating button is pressed here: a win at level 3 brings up the rating panel by itself, and
    // two stars lead on to the feedback form.
    BootAt(3);
    WinAtOnce();
    Press("RateStar2");
    Press("RateSubmit");
    Type("FeedbackText", "More & bigger");
    Press("FeedbackSend");
  }

  /// The web runs in real time, however fast the game is stepped.
  void AwaitInactive(const SceneObject& panel) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (panel.IsActive() && std::chrono::steady_clock::now() < limit) game->Step();
    ASSERT_FALSE(panel.IsActive());
  }

  LoopbackServer server;
};

TEST_F(Rating, LightsEveryStarUpToAndWithTheOneTapped) {
  BootAt(4);
  Press("Settings");
  Press("RateUs");
  // A star for each lit one, a dot for each that is out.
  const auto row = [] {
    std::string stars;
    for (int star = 1; star <= 5; ++star) {
      const SceneObject& button = *Game::Shown(fmt::format("RateStar{}", star));
      const bool isLit = Shows(button, "icons/star_on.png") && !Shows(button, "icons/star_off.png");
      stars += isLit ? '*' : '.';
    }
    return stars;
  };
  EXPECT_EQ(row(), ".....");
  for (const auto& [star, lit] : {std::pair{3, "***.."}, {5, "*****"}, {1, "*...."}, {4, "****."}}) {
    Press(fmt::format("RateStar{}", star));
    EXPECT_EQ(row(), lit) << star;
  }
}

TEST_F(Rating, TakesOneAnswerAnOpeningAndStopsAskingAfterTheSecondRefusal) {
  BootAt(4);
  Answer({"RateStar5", "RateLater"});
  // A second tap on the same opening must not count as another refusal, or NeverRate would be set
  // here already.
  ASSERT_TRUE(game->Tap("RateLater"));
  EXPECT_THAT(Marks(), ElementsAre("Rated disadvantage"));

  // Submits without choosing a star. Had the five stars of the last opening stayed, this would
  // have added a second mark.
  Answer({"RateSubmit"});
  EXPECT_THAT(Marks(), SizeIs(1)) << "the stars of the last opening were submitted";
  Press("RateStar3");
  Press("RateSubmit");
  EXPECT_THAT(Marks(), ElementsAre("NeverRate", "Rated disadvantage"));
  Await("FeedbackSend");
}

TEST_F(Rating, FourStarsOpenTheStoreAndEndTheAsking) {
  BootAt(3);
  Answer({"RateStar4", "RateSubmit"});
  EXPECT_THAT(Marks(), ElementsAre("IsRated"));
  EXPECT_THAT(game->GetPhone().Device().openedLinks,
              ElementsAre(AppSettings::Get().storeAddress + "?id=" + AppSettings::Get().packageId));

  Press("SettingsClose");
  // The same win brings up the rating panel in SendFeedbackTo. With IsRated set it must go
  // straight on to the reward.
  WinAtOnce();
  Await("RewardTake");
}

TEST_F(Rating, TheRewardWaitsForTheFeedbackPostWhoseFailureIsLogged) {
  SendFeedbackTo(server.Url("/form"));
  // The server holds its reply back, so the post is still open after three seconds of game time
  // and the reward must not have come.
  game->Run(3);
  EXPECT_FALSE(Game::Shown("RewardWindow"));

  const std::string request = server.Answer(500, "");
  EXPECT_THAT(request, testing::StartsWith("POST /form"));
  // A space may be sent as + or %20, but the ampersand has to be %26, since a bare one would end
  // the field. The $ makes the text the end of the request.
  EXPECT_THAT(request, testing::ContainsRegex("entry.41838416=More(\\+|%20)%26(\\+|%20)bigger$"));
  AwaitInactive(*Game::Shown("FeedbackWindow"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("feedback could not be sent")));
  Await("RewardTake");
}

TEST_F(Rating, FeedbackWithoutAnEndpointOrAnAnswerHoldsNothingUp) {
  SendFeedbackTo("");
  EXPECT_TRUE(log.Contains("no feedback endpoint"));
  Await("RewardTake");

  SceneObject& panel = AddGroup(*Game::Shown("Screens"), "Impatient").Object();
  panel
      .Add<RateFeedback>(AddTextField(panel, "Text", Inset(), ""),
                         RateFeedback::Settings{server.Url("/"), 0.2f})
      .Send();
  // No server.Answer follows, so the panel has to give up by itself and leave one error.
  AwaitInactive(panel);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(DebugPanel, IsThereOnlyOnRequestAndRefusesWhatIsNoLevel) {
  BootAt(4);
  EXPECT_FALSE(Game::Shown("Debug"));

  settings.options.debugPanel = true;
  BootAt(4);
  Press("Debug");
  // Among these are zero, a negative, trailing letters, a doubled sign and a number too large for
  // a 32-bit int. Each must log one error and leave the level at 4.
  for (const char* text : {"", "0", "-3", "7x", "+-7", "99999999999"}) {
    Game::Shown("DebugLevel")->Get<TextInput>().SetText(text);
    Press("DebugToLevel");
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << text;
    EXPECT_EQ(Game::Level(), 4) << text;
  }

  Type("DebugGold", " +900 ");
  Press("DebugSetGold");
  EXPECT_EQ(Gold(), 900);
  Game::Shown("DebugLevel")->Get<TextInput>().SetText("7");
  Press("DebugToLevel");
  game->Run(2);
  EXPECT_THAT(TextsOn("Display"), Contains("Lv.7"));
}

TEST_F(SwapButton, SwapsAtMostOnceASecond) {
  BootAt(4);
  StartPlaying();
  const ThemedButton swap = AddButton(*Game::Shown("Screens"), "Swap", At({0, 0}, Vec2(200)), Tone::Blue);
  Image& fill = AddProgressRing(swap.face, Inset());
  swap.object.Add<SwapGunButton>(SwapGunButton::Parts{fill});
  const auto guns = Game::InScene<Runtime::GunController>();

  Press("Swap");
  game->Run(0.8f);  // The swap itself is over.
  // The ring fills over the one second of cooldown, so 0.8 seconds after the swap it stands near
  // 0.8.
  EXPECT_NEAR(fill.FillAmount(), 0.8f, 0.05f);
  // Falls within the cooldown. If it counted, the gun would be back to MachineGun a second later
  // instead of still RocketLauncher.
  ASSERT_TRUE(game->Tap("Swap"));
  game->Run(1);
  EXPECT_EQ(guns->GetGunType(), GunType::RocketLauncher);
  EXPECT_EQ(fill.FillAmount(), 0);

  Press("Swap");
  game->Run(1);
  EXPECT_EQ(guns->GetGunType(), GunType::MachineGun);
}

/// Adds a ladder of two buffs, its button and its card to the game.
class BuffButton : public ScreenTest {
 protected:
  struct Presenter final : IBuffUnlockedUI {
    void ShowWith(std::shared_ptr<const BuffSO> buffSO) override { titles.push_back(buffSO->title); }
    std::vector<std::string> titles;
  };

  void SetUp() override {
    BootAt(4);
    Managers::BuffManager::Setting ladder;
    for (const char* title : {"Powder", "Springs"}) {
      BuffSO& buff = *ladder.buffSOs.emplace_back(std::make_shared<BuffSO>());
      buff.rank = int(ladder.buffSOs.size()) - 1;
      buff.title = title;
      // A cost is the price of leaving its level. A buff starts at level 1, 10 gold takes it to
      // level 2, and 25 more finishes it and moves the ladder on to the next buff.
      buff.upgradeConfigs = {{.level = 1, .upgradeCost = 10}, {.level = 2, .upgradeCost = 25}};
    }
    ServiceContainer::Global().Register<IBuffUpgradeable>(std::make_shared<Managers::BuffManager>(ladder));
    ServiceContainer::Scene().Register<IBuffUnlockedUI>(presenter);
    Template("Buffs", Build).Instantiate(Game::Shown("Screens"));
  }

  static void Build(SceneObject& root) {
    const ThemedButton button = AddButton(root, "Buff", At({300, 300}, Vec2(300)), Tone::Cream);
    const auto addText = [](SceneObject& parent, const char* text) {
      return &AddLabel(parent, Inset(), text);
    };
    SceneObject& face = button.face;
    AddStarRow(face, Inset());
    button.object.Add<AlphaGroup>();
    // Braces evaluate left to right, so the labels become children in this order, and TextsOn
    // returns them in it. Labels whose objects are switched off are left out there.
    button.object.Add<BuffUpgradeButton>(BuffUpgradeButton::Parts{
        AddIcon(face, Inset(), ""), addText(face, ""), addText(face, ""), addText(face, "ad")->Object(),
        addText(face, "max")->Object(), addText(face, "unlock")->Object()});

    SceneObject& window = Hidden(AddWidget(root, "CardEffect"));
    SceneObject& card = AddWidget(window, "BuffCard", At({0, 0}, Vec2(300)));
    SceneObject& front = AddWidget(card, "Front");
    AddStarRow(front, Inset());
    using Side = UpgradeEffectWindow::CardState;
    ServiceContainer::Scene().Register<UpgradeEffectWindow>(window.Add<UpgradeEffectWindow>(
        UpgradeEffectWindow::Parts{AddIcon(front, Inset(), ""),
                                   addText(front, ""),
                                   addText(front, ""),
                                   card,
                                   AddGroup(window, "Dim"),
                                   {{Side::Front, front}, {Side::Back, addText(card, "back")->Object()}}}));
  }

  std::shared_ptr<Presenter> presenter = std::make_shared<Presenter>();
};

TEST_F(BuffButton, ClimbsTheLadderForGoldOrAnAdvertisementAndFlipsAFinishedCard) {
  // Exactly 10 for level 2 and 25 to finish Powder, so Springs is met with no gold and offers the
  // advertisement.
  SetGold(35);
  Press("Buff");
  EXPECT_THAT(TextsOn("Buff"), ElementsAre("Powder", "25", "unlock"));

  Press("Buff");
  EXPECT_EQ(Gold(), 0);
  EXPECT_THAT(TextsOn("BuffCard"), ElementsAre("25", "Powder"));
  game->Run(1.7f);
  EXPECT_THAT(TextsOn("BuffCard"), ElementsAre("back"));
  game->Run(1.3f);
  EXPECT_THAT(presenter->titles, IsEmpty());
  game->Run(0.5f);
  EXPECT_THAT(presenter->titles, ElementsAre("Springs"));
  EXPECT_THAT(TextsOn("Buff"), ElementsAre("Springs", "10", "ad"));

  Press("Buff");
  WatchAdvertisement();
  SetGold(100);
  Press("Buff");
  // Springs is last on the ladder and at its top level, so a press takes nothing although 100
  // would cover the 25 shown.
  EXPECT_EQ(Gold(), 100);
  EXPECT_THAT(TextsOn("Buff"), ElementsAre("Springs", "25", "max"));
}

TEST_F(BuffButton, ACrashKeepsThePriceWithTheLevelItBought) {
  SetGold(35);
  Press("Buff");
  BootAfterCrash();
  // 35 less the 10 paid. No frame is run between the press and the crash, so gold and level must
  // both have been stored by the time the tap returned.
  EXPECT_EQ(Gold(), 25);
  EXPECT_EQ(SaveStore().LoadInt("Buff_Rank_0_Level"), 2);
}

}  // namespace
}  // namespace Testing
