#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/storage/store.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Storage = Testing::EngineTest;

TEST_F(Storage, ValuesSurviveARestartAndAWrongTypeReadsAsTheDefault) {
  SaveStore().SaveInt("level", -12);
  SaveStore().SaveBool("music", false);
  SaveStore().SaveText("it's'); --", "12 apples");
  SaveStore().SaveInt("removed", 1);
  SaveStore().Remove("removed");
  Preferences().SaveInt("level", 3);
  Reboot();

  EXPECT_EQ(SaveStore().LoadInt("level"), -12);
  EXPECT_EQ(Preferences().LoadInt("level"), 3);
  EXPECT_FALSE(SaveStore().LoadBool("music", true));
  EXPECT_EQ(SaveStore().LoadText("it's'); --"), "12 apples");
  EXPECT_FALSE(SaveStore().Has("removed"));

  EXPECT_EQ(SaveStore().LoadInt("music", 7), 7);
  EXPECT_EQ(SaveStore().LoadInt("it's'); --", 7), 7);
  EXPECT_TRUE(SaveStore().LoadBool("level", true));
}

TEST_F(Storage, ADamagedFileIsSetAsideEachTime) {
  for (const std::string aside : {"save.db.damaged", "save.db.damaged-2"}) {
    SaveStore().SaveInt("level", 9);
    app.reset();
    std::string bytes = ReadFile(data / "save.db");
    std::fill(bytes.begin() + (aside.ends_with('2') ? 4096 : 0), bytes.end(), 'x');
    WriteFile(data / "save.db", bytes);

    Reboot();
    EXPECT_EQ(SaveStore().LoadInt("level", 1), 1);
    EXPECT_TRUE(ReadFile(data / aside) == bytes);
    EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre(HasSubstr(aside)));
  }
}

TEST_F(Storage, AFolderThatCannotBeWrittenCostsOneWarning) {
  WriteFile(data / "file", "in the way");
  app.emplace(Application::Settings{.dataFolder = data / "file/saves"});
  SaveStore().SaveInt("level", 2);
  SaveStore().SaveInt("level", 3);
  EXPECT_EQ(SaveStore().LoadInt("level"), 3);
  EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre(HasSubstr("unsaved")));
}

/// Counts up two keys as one, and reports each count once its write has returned.
[[noreturn]] void WriteUntilKilled(int reports) {
  for (int count = SaveStore().LoadInt("a") + 1;; ++count) {
    SaveStore().WriteAsOne([count] {
      SaveStore().SaveInt("a", count);
      SaveStore().SaveInt("b", count);
    });
    if (write(reports, &count, sizeof count) < 0) _exit(1);
  }
}

TEST_F(Storage, AKillLosesNoWriteThatHadReturnedAndSplitsNone) {
  RandomStream random(5);
  int reported = 0;
  for (int round = 0; round < 40; ++round) {
    Reboot();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) WriteUntilKilled(ends[1]);
    close(ends[1]);

    // Every other kill waits for the first write; the rest may land while the file is being opened.
    if (round % 2 == 1) {
      ASSERT_GT(read(ends[0], &reported, sizeof reported), 0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 5000)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &reported, sizeof reported) > 0) continue;
    close(ends[0]);

    ASSERT_GE(SaveStore().LoadInt("a"), reported);
    ASSERT_EQ(SaveStore().LoadInt("a"), SaveStore().LoadInt("b"));
  }
  EXPECT_THAT(log.Take(Log::Level::Warning), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
