#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "tests/support/sdk_test.h"

namespace Desktop {
namespace {

using namespace Engine;
using Platform::AdFormat;
using StandIns = Testing::SdkTest;

TEST_F(StandIns, TheJournalWritesALineAnEventAndRotates) {
  Journal journal(data.Path(), "events.jsonl");
  journal.Add({"level_start", {{"level", "1"}}});
  journal.Add({"say \"hi\"", {{"value", 0.5}, {"note", "a\nb"}}});
  EXPECT_EQ(ReadFile(data / "events.jsonl"), R"({"event": "level_start", "params": {"level": "1"}}
{"event": "say \"hi\"", "params": {"value": 0.5, "note": "a\nb"}}
)");

  journal.Add({std::string(Journal::kMaxFileBytes, 'x')});
  journal.Add({"next"});
  EXPECT_EQ(ReadFile(data / "events.jsonl"), "{\"event\": \"next\", \"params\": {}}\n");
  EXPECT_THAT(ReadFile(data / "events.jsonl.1"), testing::StartsWith("{\"event\": \"level_start\""));
}

TEST_F(StandIns, TheJournalSurvivesAFolderItCannotWriteIn) {
  WriteFile(data / "file", "");
  for (const std::filesystem::path& folder : {data / "file", std::filesystem::path()}) {
    Journal journal(folder, "events.jsonl");
    journal.Add({"one"});
    journal.Add({"two"});
    EXPECT_THAT(journal.Names(), testing::ElementsAre("one", "two"));
  }
  EXPECT_THAT(log.Lines(Log::Level::Warning), testing::SizeIs(1));
}

TEST_F(StandIns, TheBannerTakesOnlyItsOwnTouchesAndFollowsAResize) {
  SwitchOn();
  Sdks().mainNetwork.CreateView(AdFormat::Banner, "unit", Platform::MainAdNetwork::Preset::BottomCentre);
  Sdks().mainNetwork.Show(AdFormat::Banner, "unit");
  Run(0.5f);
  phone->Press(1, {540, 140});
  phone->Press(2, {540, 160});
  Step();
  ASSERT_THAT(Input::Touches(), testing::SizeIs(1));
  EXPECT_EQ(Input::Touches()[0].finger, 2);

  Screen::Resize({540, 1200}, 240);
  EXPECT_EQ(Stage().ViewRect(AdFormat::Banner).value().Max(), Vec2(540, 75));
}

TEST_F(StandIns, ACardKeepsTheGamePausedAndDoesNotCountDownInTheBackground) {
  SwitchOn();
  Sdks().mainNetwork.Load(AdFormat::Rewarded, "unit");
  Run(0.5f);
  phone->Press(1, AdStage::CloseButton().Centre());
  Sdks().mainNetwork.Show(AdFormat::Rewarded, "unit");
  Run(0.5f);
  phone->Release(1, AdStage::CloseButton().Centre());
  ASSERT_TRUE(Stage().CardFormat()) << "that finger was down before the card came";

  phone->SetInBackground(true);
  Run(10);
  phone->SetInBackground(false);
  EXPECT_TRUE(phone->App().IsPaused());
  EXPECT_NEAR(Await([&] { return Stage().IsRewardEarned(); }), 3.6f, 0.1f);
  Tap(Vec2(20, 20));
  EXPECT_FALSE(phone->App().IsPaused());
}

}  // namespace
}  // namespace Desktop
