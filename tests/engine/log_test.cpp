/*
 * Logs far more lines than a full disk can take, then frees the disk and reads the file back. The
 * lines must form an unbroken run from the first, followed by a count of the lost ones, with no
 * line cut in two.
 */
#include "engine/base/log.h"

#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folder.h"

namespace Engine {
namespace {

/// What follows each line's time and level, or the line marked as torn.
std::vector<std::string> TextsIn(const std::filesystem::path& file) {
  static const std::regex kLine(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[\w+\] (.*))");
  std::vector<std::string> texts;
  std::istringstream lines(ReadFile(file));
  for (std::string line; std::getline(lines, line);) {
    std::smatch parts;
    // A line cut short fails the pattern and keeps its text behind a mark, so that it can match no
    // expected text.
    texts.push_back(std::regex_match(line, parts, kLine) ? parts[1].str() : "torn: " + line);
  }
  return texts;
}

TEST(LogFile, OnAFullDiskKeepsWholeLinesInOrderAndSaysHowManyFoundNoRoomToWait) {
  constexpr int kLines = 5000;
  const Testing::TempFolder data;
  Log::SetTerminalLevel(Log::Level::Silent);
  Log::OpenFile(data / "game.log");
  Log::Info("before");
  {
    // Room for part of the next line.
    const Testing::FullDisk full(std::filesystem::file_size(data / "game.log") + 10);
    for (int n = 0; n < kLines; ++n) Log::Info("{:04} {}", n, std::string(100, '.'));
  }
  Log::Info("after");
  Log::CloseFile();
  // Set back before the first ASSERT, which may leave the test early.
  Log::SetTerminalLevel(Log::Level::Warning);

  std::vector<std::string> texts = TextsIn(data / "game.log");
  ASSERT_GE(texts.size(), 3);
  EXPECT_EQ(texts.front(), "before");
  EXPECT_EQ(texts.back(), "after");
  int kept = 0;
  // Line n sits at index n + 1, after "before", and the first gap ends the count.
  for (; kept + 1 < int(texts.size()) &&
         texts[kept + 1] == fmt::format("{:04} {}", kept, std::string(100, '.'));)
    ++kept;
  EXPECT_GT(kept, 0);
  // With 3 kept: "before", three lines, the notice and "after" make 6.
  ASSERT_EQ(int(texts.size()), kept + 3) << "a line of its own says how many were lost";
  EXPECT_EQ(texts[kept + 1],
            fmt::format("Lines of the log that found no room to wait, lost: {}", kLines - kept));
}

}  // namespace
}  // namespace Engine
