#include <fstream>
#include <sstream>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/resources/data_node.h"
#include "tests/support/full_disk.h"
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

  // This name alone fills the file's limit, yet its line still goes after the first two. The next
  // event is the one that moves the file to .1 and starts a new one.
  journal.Add({std::string(Journal::kMaxFileBytes, 'x')});
  journal.Add({"next"});
  EXPECT_EQ(ReadFile(data / "events.jsonl"), "{\"event\": \"next\", \"params\": {}}\n");
  EXPECT_THAT(ReadFile(data / "events.jsonl.1"), testing::StartsWith("{\"event\": \"level_start\""));
}

TEST_F(StandIns, TheJournalSurvivesAFolderItCannotWriteIn) {
  WriteFile(data / "file", "");
  // A plain file in the folder's place, then an empty path. Names() must give the events in both
  // cases, so it can't depend on the file.
  for (const std::filesystem::path& folder : {data / "file", std::filesystem::path()}) {
    Journal journal(folder, "events.jsonl");
    journal.Add({"one"});
    journal.Add({"two"});
    EXPECT_THAT(journal.Names(), testing::ElementsAre("one", "two"));
  }
  EXPECT_THAT(log.Lines(Log::Level::Warning),
              testing::ElementsAre(testing::HasSubstr("can't be written"),
                                   testing::HasSubstr("events that found no room on the disk, lost: 2")));
}

TEST_F(StandIns, TheJournalTearsNoLineOnAFullDiskAndWritesWhatWaitedInOrderOnceThereIsRoom) {
  // The second line comes from another program that writes to the same file.
  const std::string before = "{\"event\": \"before\", \"params\": {}}\n{\"event\": \"other\"}\n";
  const Log::Capture infos;
  {
    Journal journal(data.Path(), "events.jsonl");
    journal.Add({"before"});
    std::ofstream(data / "events.jsonl", std::ios::app) << "{\"event\": \"other\"}\n";
    {
      // Room for part of the next line.
      const Testing::FullDisk full(before.size() + 10);
      for (const char* name : {"first", "second", "third"}) journal.Add({name});
      EXPECT_EQ(ReadFile(data / "events.jsonl"), before);
    }
    journal.Add({"after"});
  }
  EXPECT_EQ(ReadFile(data / "events.jsonl"), before + R"({"event": "first", "params": {}}
{"event": "second", "params": {}}
{"event": "third", "params": {}}
{"event": "after", "params": {}}
)");
  // Three events failed to reach the disk, yet the trouble is reported once.
  EXPECT_THAT(log.Lines(Log::Level::Warning), testing::ElementsAre(testing::HasSubstr("can't be written")));
  EXPECT_TRUE(infos.Contains("events.jsonl has room again"));
}

TEST_F(StandIns, TheJournalKeepsWhatFitsInItsWaitAndSaysHowManyEventsFoundNoRoom) {
  constexpr int kEvents = 400;
  const std::string pad(1000, '.');
  // The doubled braces are how fmt writes single ones, and the added 1 is the line's end. With the
  // pad of 1000 this makes 1040 bytes. Numbers of three digits keep all lines equally long.
  const size_t lineBytes = fmt::format(R"({{"event": "000", "params": {{"pad": "{}"}}}})", pad).size() + 1;
  // Rounds down, as a line either waits whole or is lost.
  const int fitting = int(Journal::kMaxWaitingBytes / lineBytes);
  std::vector<std::string> expected;
  {
    Journal journal(data.Path(), "events.jsonl");
    // Declared after the journal and so destroyed before it, which gives the journal room to write
    // what waits as it closes.
    const Testing::FullDisk full;
    for (int n = 0; n < kEvents; ++n) {
      journal.Add({fmt::format("{:03}", n), {{"pad", pad}}});
      // The earliest events keep their place and the later ones are lost, so the file holds an
      // unbroken run from 000.
      if (n < fitting) expected.push_back(fmt::format("{:03}", n));
    }
  }
  // The journal is closed with room again.
  std::vector<std::string> written;
  std::istringstream lines(ReadFile(data / "events.jsonl"));
  for (std::string line; std::getline(lines, line);)
    written.push_back(DataNode::Parse(line, "events.jsonl")["event"].Text());
  EXPECT_EQ(written, expected);
  EXPECT_TRUE(log.Contains(fmt::format("events that found no room to wait, lost: {}", kEvents - fitting)));
}

TEST_F(StandIns, TheJournalsWriteWhatWaitedWithinASecondOfPlayOrAtAPause) {
  // Each entry is a moment at which waiting lines must be written without another event being
  // sent. Its name also serves as the event's name, which tells the two rounds apart in the files.
  const std::vector<std::pair<const char*, std::function<void()>>> chances = {
      {"a second of play", [&] { Run(1.1f); }},
      {"a pause", [&] { phone->SetInBackground(true); }},
  };
  for (const auto& [chance, take] : chances) {
    SwitchOn();
    {
      // The disk is full only while the events are sent, so they have to wait, and there is room
      // again when the chance comes.
      const Testing::FullDisk full;
      Sdks().analytics.Send(chance, {});
      Sdks().measurement.Send(chance, {});
    }
    take();
    for (const char* name : {"analytics.jsonl", "measurement.jsonl"})
      EXPECT_THAT(ReadFile(data / name),
                  testing::EndsWith(fmt::format("{{\"event\": \"{}\", \"params\": {{}}}}\n", chance)))
          << name << " after " << chance;
  }
}

TEST_F(StandIns, TheBannerTakesOnlyItsOwnTouchesAndFollowsAResize) {
  SwitchOn();
  Sdks().mainNetwork.CreateView(AdFormat::Banner, "unit", Platform::MainAdNetwork::Preset::BottomCentre);
  Sdks().mainNetwork.Show(AdFormat::Banner, "unit");
  Run(0.5f);
  // The banner takes the finger at 140, while the one at 160 lies beyond its edge and reaches the
  // game.
  phone->Press(1, {540, 140});
  phone->Press(2, {540, 160});
  Step();
  ASSERT_THAT(Input::Touches(), testing::SizeIs(1));
  EXPECT_EQ(Input::Touches()[0].finger, 2);

  Screen::Resize({540, 1200}, 240);
  // At 240 dpi a unit is 1.5 pixels, so a height of 75 pixels is 50 units.
  EXPECT_EQ(Stage().ViewRect(AdFormat::Banner).value().Max(), Vec2(540, 75));
}

TEST_F(StandIns, ACardKeepsTheGamePausedAndDoesNotCountDownInTheBackground) {
  SwitchOn();
  Sdks().mainNetwork.Load(AdFormat::Rewarded, "unit");
  Run(0.5f);
  // This press comes before the card is shown, so letting go over the close button must not count
  // as a tap on it.
  phone->Press(1, AdStage::CloseButton().Centre());
  Sdks().mainNetwork.Show(AdFormat::Rewarded, "unit");
  Run(0.5f);
  phone->Release(1, AdStage::CloseButton().Centre());
  ASSERT_TRUE(Stage().CardFormat()) << "that finger was down before the card came";

  phone->SetInBackground(true);
  // Ten seconds are longer than what is left of the countdown. Had they counted, the reward would
  // come at once and not after another 3.6 seconds.
  Run(10);
  phone->SetInBackground(false);
  // Coming back from the background must not resume the game while the card is still open.
  EXPECT_TRUE(phone->App().IsPaused());
  EXPECT_NEAR(Await([&] { return Stage().IsRewardEarned(); }), 3.6f, 0.1f);
  Tap(Vec2(20, 20));
  EXPECT_FALSE(phone->App().IsPaused());
}

}  // namespace
}  // namespace Desktop
