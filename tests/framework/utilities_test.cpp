/*
 * Checks the helpers for text, links, the player file, random draws, arrays, scene children and
 * time scales. Random helpers are judged by frequency: Shares draws many times and AreAbout
 * compares the result with the expected odds. The other tests compare exact results, including
 * what bad input leaves behind.
 */
#include <cmath>
#include <map>

#include "core/enums.h"
#include "engine/base/files.h"
#include "engine/timing/time.h"
#include "framework/utilities/extensions.h"
#include "framework/utilities/game_utils.h"
#include "framework/utilities/log_utils.h"
#include "framework/utilities/string_utility.h"
#include "framework/utilities/time_controller.h"
#include "tests/framework/device_test.h"

namespace Testing {
namespace {

using namespace Pavok;
using namespace testing;
using Utilities = DeviceTest;

/// How often `draw` gives each of 0, 1, 2 and so on.
std::vector<double> Shares(const std::function<int()>& draw) {
  constexpr int kDraws = 20000;
  std::vector<double> shares;
  for (int i = 0; i < kDraws; ++i) {
    const int drawn = draw();
    // New entries start at 0, so a skipped value gets a share of 0. If the highest value is never
    // drawn the list stays too short, and the comparison fails on its size.
    if (drawn >= std::ssize(shares)) shares.resize(drawn + 1);
    shares.at(drawn) += 1.0 / kDraws;
  }
  return shares;
}

auto AreAbout(const std::vector<double>& shares) {
  // With 20000 draws the standard deviation of a share is at most sqrt(0.25 / 20000), about
  // 0.0035, so this tolerance leaves more than three deviations for chance.
  return Pointwise(DoubleNear(0.012), shares);
}

TEST_F(Utilities, NumbersAreAbbreviatedWithACommaAndTiesToEven) {
  // 2500 without decimals lies halfway between 2K and 3K and goes to the even 2K. -0.3 loses its
  // sign along with its fraction, -5000 is not abbreviated, and values that are not finite give an
  // empty text.
  const std::vector<std::tuple<double, int, std::string>> cases{
      {999, 1, "999"}, {1234, 1, "1,2K"},   {2500, 0, "2K"}, {3e6, 2, "3M"},   {5e33, 2, "5KQ"},
      {-0.3, 0, "0"},  {-5000, 1, "-5000"}, {NAN, 1, ""},    {INFINITY, 1, ""}};
  for (const auto& [value, decimals, text] : cases)
    EXPECT_EQ(GameUtilities::ToAbbreviatedString(value, decimals), text);
}

TEST_F(Utilities, TextsAreFormatted) {
  // 3725 is 1 * 3600 + 2 * 60 + 5.
  EXPECT_EQ(GameUtilities::SecondToText(3725), "01:02:05");
  EXPECT_EQ(GameUtils::TimeToText(125), "02 : 05");
  EXPECT_EQ(StringUtility::ToColorString("a", Color::Hex(0xFF0A00)), "<color=#FF0A00>a</color>");
  EXPECT_EQ(StringUtility::ToBoldString("a"), "<b>a</b>");
  EXPECT_EQ(StringUtility::ToPercentString(-5), "-5%");
  // The letter after the apostrophe stays small, so an apostrophe does not begin a word.
  EXPECT_EQ(StringUtility::ToTitleCase("IT'S a two-PART café"), "It's A Two-Part Café");
}

TEST_F(Utilities, LinksAreEscapedAndConverted) {
  GameUtilities::SendEmail();
  EXPECT_THAT(device.openedLinks, ElementsAre("mailto:support@example.com?subject=My%20Subject&body=My%"
                                              "20Body%0D%0AFull%20of%20non-escaped%20chars"));

  const auto convert = StringUtility::ConvertGoogleDriveDownloadLink;
  for (const std::string end : {"", "/view?x=1"}) {
    EXPECT_EQ(convert("https://drive.example.com/file/d/a1" + end),
              "https://drive.example.com/uc?export=download&id=a1");
  }
  EXPECT_FALSE(convert("https://example.org/file/d/a1"));
}

TEST_F(Utilities, ThePlayerFileComesBackAndAMalformedOneIsLeftAlone) {
  // Nothing has been saved yet, so the defaults come back.
  EXPECT_EQ(GameUtilities::LoadPlayerData(), UserData());
  const UserData record{.playerGold = 1, .cashIn = 2, .showedRate = true, .playTime = 3};
  GameUtilities::SavePlayerData(record);
  EXPECT_EQ(GameUtilities::LoadPlayerData(), record);

  // The gold is valid here and only cashIn has the wrong type. The whole record is refused, so the
  // 7 is not taken over, and the file must keep its text.
  const std::string malformed = R"({"playerGold": 7, "cashIn": "x"})";
  WriteFile(data / "player.json", malformed);
  EXPECT_EQ(GameUtilities::LoadPlayerData(), UserData());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cashIn")));
  EXPECT_EQ(ReadFile(data / "player.json"), malformed);
}

TEST_F(Utilities, DrawsFollowTheirOdds) {
  const std::vector items{0, 1, 2};
  // The first item weighs five times as much as each of the others: 5 + 1 + 1 = 7.
  EXPECT_THAT(Shares([&] { return Extensions::GetRandomInArrayImprove(items); }),
              AreAbout({5. / 7, 1. / 7, 1. / 7}));
  EXPECT_THAT(Shares([&] { return Extensions::GetRandomInArray(items); }),
              AreAbout({1. / 3, 1. / 3, 1. / 3}));
  EXPECT_THAT(Shares([&] { return GameUtils::RandomizeListOrder(items)[0]; }),
              AreAbout({1. / 3, 1. / 3, 1. / 3}));
  EXPECT_THAT(Shares(GameUtils::GetRandomNumber), AreAbout({.25, .22, .18, .15, .1, .05, .03, .02}));
  EXPECT_NEAR(glm::length(GameUtils::RandomizeOnCircle()), 1, 1e-5);
}

TEST_F(Utilities, ArraysAndNamesRefuseWhatTheyLack) {
  const std::vector<int> none;
  // {1, 2} becomes {1, 2, 3}, then {2, 3}, then {3, 2}.
  EXPECT_THAT(
      Extensions::Reverse(Extensions::SubtractFirstItemToArray(Extensions::AddItemToArray<int>({1, 2}, 3))),
      ElementsAre(3, 2));
  EXPECT_THROW(Extensions::SubtractFirstItemToArray(none), std::invalid_argument);
  EXPECT_THROW(Extensions::GetRandomInArray(none), std::invalid_argument);
  EXPECT_THROW(Extensions::GetRandomInArrayImprove(none), std::invalid_argument);
  // Upper and lower case do not matter, but the name must be whole.
  EXPECT_EQ(Extensions::ToEnum<GunType>("machineGUN", kGunTypeNames), GunType::MachineGun);
  EXPECT_THROW(Extensions::ToEnum<GunType>("Machine", kGunTypeNames), std::invalid_argument);
}

TEST_F(Utilities, ChildrenAreSortedFromTheTopAndDeletedWithTheFrame) {
  SceneObject& parent = SceneObject::Create("Parent");
  // b and c share the height 2; the expected order puts c, which is added later, before b.
  const std::map<std::string, Vec3> places{
      {"a", {9, 0, 0}}, {"b", {1, 2, 0}}, {"c", {2, 2, 0}}, {"d", {0, 3, 0}}};
  for (const auto& [name, place] : places) parent.AddChild(name).SetPosition(place);

  GameUtils::SortChildByPositionY(parent);
  Extensions::DeleteChildren(parent);
  // The order has to be read before Step(), since deleted children stay in the list until the
  // frame has run.
  std::string order;
  for (const auto& child : parent.Children()) order += child->Name();
  EXPECT_EQ(order, "dcba");
  Step();
  EXPECT_TRUE(parent.Children().empty());
}

TEST_F(Utilities, TimeScalesAreUndoneInReverse) {
  Time::SetScale(3);
  TimeController::UpdateTimeScale(2);
  TimeController::UpdateTimeScale(0);
  // The two updates are undone to 2 and then 3. A third undo, with no update left, gives the
  // normal scale of 1 and not the 3 set directly.
  for (const float scale : {2.0f, 3.0f, 1.0f}) {
    TimeController::UndoTimeScale();
    EXPECT_EQ(Time::Scale(), scale);
  }
}

}  // namespace
}  // namespace Testing
