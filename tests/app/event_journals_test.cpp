/*
 * Plays levels, closes the game and then reads the two files of recorded events, one JSON object
 * to a line, to see that they only grow and that a full disk costs them nothing.
 */
#include <sstream>

#include "engine/base/files.h"
#include "engine/resources/data_node.h"
#include "tests/support/full_disk.h"
#include "tests/support/game/game_test.h"

namespace Testing {
namespace {

using EventJournals = GameTest;

/// The events of a journal's file, oldest first. Throws if a line is not a whole event.
std::vector<std::string> EventsIn(const std::filesystem::path& file) {
  std::vector<std::string> names;
  std::istringstream lines(Engine::ReadFile(file));
  for (std::string line; std::getline(lines, line);)
    names.push_back(Engine::DataNode::Parse(line, file)["event"].Text());
  return names;
}

TEST_F(EventJournals, KeepWhatEarlierStartsWrote) {
  std::map<std::string, std::string> written;
  for (int start = 0; start < 2; ++start) {
    BootAt(4);
    player->WinLevel();
    game.reset();
    for (const char* name : {"analytics.jsonl", "measurement.jsonl"}) {
      const std::string now = Engine::ReadFile(data / name);
      // In the first pass the earlier text is empty and matches anything. In the second it is the
      // whole file of the first run, which must stand unchanged at the front.
      EXPECT_GT(now.size(), written[name].size()) << name;
      EXPECT_THAT(now, testing::StartsWith(written[name])) << name;
      written[name] = now;
    }
  }
}

TEST_F(EventJournals, ADiskThatFillsAndFreesDuringPlayEndsWithEveryEventWholeAndInOrder) {
  BootAt(4);
  {
    const FullDisk full;
    player->WinLevel();
  }
  // The disk has room again once full has left its scope, and this win gives the journals occasion
  // to write what they held back.
  player->WinLevel();
  const auto& sdks = game->GetPhone().Sdks();
  // Copied before the reset, which takes away the phone that sdks refers to.
  const auto analytics = sdks.analyticsEvents.Names();
  const auto measurement = sdks.measurementEvents.Names();
  game.reset();

  EXPECT_EQ(EventsIn(data / "analytics.jsonl"), analytics);
  EXPECT_EQ(EventsIn(data / "measurement.jsonl"), measurement);
  const auto warnings = log.Take(Log::Level::Warning);
  EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("analytics.jsonl can't be written")).Times(1));
  EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr("lost"))));
}

}  // namespace
}  // namespace Testing
