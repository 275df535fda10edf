/*
 * Checks that saved values outlive restarts, damaged files, full disks, locks held by others and
 * killed processes. Each test brings about one kind of trouble, then compares what the running
 * store answers with what a Reboot reads back from the file, and checks the log for the warnings
 * due. SaveStore and Preferences hold separate keys, yet a write to one can also carry out writes
 * that wait in the other. Faults last as long as the object that stands for them, so the inner
 * scopes decide when writing becomes possible again.
 */
#include <csignal>
#include <thread>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/storage/store.h"
#include "tests/support/engine_test.h"
#include "tests/support/full_disk.h"
#include "tests/support/held_lock.h"

namespace Engine {
namespace {

using Testing::FullDisk;
using Testing::HeldLock;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using Storage = Testing::EngineTest;

TEST_F(Storage, ValuesSurviveARestartAndAWrongTypeReadsAsTheDefault) {
  SaveStore().SaveInt("level", -12);
  SaveStore().SaveBool("music", false);
  // A key with a quote and SQL punctuation must be stored as plain data, not become part of a
  // statement.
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

  // "music" holds a bool and the next key the text "12 apples". Neither is converted to a number,
  // so both give the default 7.
  EXPECT_EQ(SaveStore().LoadInt("music", 7), 7);
  EXPECT_EQ(SaveStore().LoadInt("it's'); --", 7), 7);
  EXPECT_TRUE(SaveStore().LoadBool("level", true));
}

TEST_F(Storage, ADamagedFileIsSetAsideEachTime) {
  using Damage = std::function<void(std::string & bytes)>;
  // The second damage spares the first 4096 bytes, so the start of the file still looks right.
  // Earlier set-aside files stay in the folder, hence the rising suffix.
  const std::pair<std::string, Damage> damages[] = {
      {"save.db.damaged", [](std::string& bytes) { std::fill(bytes.begin(), bytes.end(), 'x'); }},
      {"save.db.damaged-2", [](std::string& bytes) { std::fill(bytes.begin() + 4096, bytes.end(), 'x'); }},
      // A flipped bit in a key puts it out of order: a search misses it, though a plain read finds it all.
      {"save.db.damaged-3", [](std::string& bytes) { bytes[bytes.find("rank-of-gun")] ^= 0x20; }},
  };
  for (const auto& [aside, damage] : damages) {
    SaveStore().SaveInt("level", 9);
    SaveStore().SaveInt("gold", 500);
    // The third damage looks for this key in the raw bytes, so it must be saved under exactly this
    // name.
    SaveStore().SaveInt("rank-of-gun", 2);
    // The application has to end before the file is read and changed, so that nothing is still
    // being written to it.
    app.reset();
    std::string bytes = ReadFile(data / "save.db");
    damage(bytes);
    WriteFile(data / "save.db", bytes);

    Reboot();
    EXPECT_EQ(SaveStore().LoadInt("level", 1), 1) << aside;
    EXPECT_TRUE(ReadFile(data / aside) == bytes);
    EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre(HasSubstr(aside)));
  }
}

TEST_F(Storage, AFolderThatCannotBeWrittenCostsOneWarning) {
  // A plain file stands where a parent folder is needed, so the save folder below it cannot be
  // made.
  WriteFile(data / "file", "in the way");
  app.emplace(Application::Settings{.dataFolder = data / "file/saves"});
  SaveStore().SaveInt("level", 2);
  SaveStore().SaveInt("level", 3);
  EXPECT_EQ(SaveStore().LoadInt("level"), 3);
  EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre(HasSubstr("unsaved")));
}

TEST_F(Storage, WritesAsOneThatThrowAreUndoneAndTheErrorGoesOn) {
  SaveStore().SaveInt("level", 1);
  const auto throwing = [] {
    SaveStore().SaveInt("level", 2);
    SaveStore().SaveInt("gold", 2);
    throw std::runtime_error("out of gold");
  };
  EXPECT_THROW(SaveStore().WriteAsOne(throwing), std::runtime_error);
  SaveStore().SaveInt("rank", 3);
  // The first pass checks the values in the running store, the second what reached the file.
  for (int boot = 0; boot < 2; ++boot) {
    EXPECT_EQ(SaveStore().LoadInt("level"), 1);
    EXPECT_FALSE(SaveStore().Has("gold"));
    EXPECT_EQ(SaveStore().LoadInt("rank"), 3);
    Reboot();
  }
}

TEST_F(Storage, AFullDiskPlaysOnFromTheSaveAndWritesOnceThereIsRoomAgain) {
  // The last run either closed the file, or was killed with its latest writes still in the log.
  for (const int saved : {18, 28}) {
    const auto save = [saved] {
      SaveStore().SaveInt("level", saved);
      Preferences().SaveInt("starts", saved + 1);
    };
    const bool killed = saved == 28;
    if (!killed) save();
    app.reset();
    if (killed) {
      // The child leaves through _exit, which runs no destructors, so the store is never closed
      // and its writes stay in the log. The parent ended its own application before the fork and
      // so holds no open store.
      const pid_t child = fork();
      if (child == 0) {
        Reboot();
        save();
        _exit(0);
      }
      waitpid(child, nullptr, 0);
      // Makes sure the case is really set up: with an empty log this round would only repeat the
      // first one.
      ASSERT_GT(std::filesystem::file_size(data / "save.db-wal"), 0u);
    }

    int level = 0;
    int starts = 0;
    {
      const FullDisk full;
      Reboot();
      level = SaveStore().LoadInt("level", 1);
      starts = Preferences().LoadInt("starts");
      // This write has to wait. In the first round it is 20, and it must reach the file along with
      // the Preferences write below, the first made once there is room.
      SaveStore().SaveInt("level", saved + 2);
    }
    EXPECT_EQ(level, saved);
    EXPECT_EQ(starts, saved + 1);
    EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre(HasSubstr("unsaved")));

    Preferences().SaveInt("starts", saved + 3);
    Reboot();
    EXPECT_EQ(SaveStore().LoadInt("level"), saved + 2);
    EXPECT_EQ(Preferences().LoadInt("starts"), saved + 3);
  }
}

TEST_F(Storage, WritesThatFailOnAnOpenSaveAreAllStoredByTheFirstOneThatCan) {
  using Fault = std::function<std::shared_ptr<void>()>;
  // A shared_ptr<void> still runs the destructor of the type it was made with, so either fault
  // ends when its pointer goes.
  const std::pair<const char*, Fault> faults[] = {
      {"full disk", [] { return std::make_shared<FullDisk>(); }},
      {"held lock", [&] { return std::make_shared<HeldLock>(data / "save.db"); }},
  };
  for (const auto& [name, fault] : faults) {
    SaveStore().SaveInt("level", 1);
    // Two episodes show that the warning comes once per outage: not once per failed write, and not
    // just once per run.
    for (int episode = 1; episode <= 2; ++episode) {
      {
        const std::shared_ptr<void> faulty = fault();
        SaveStore().WriteAsOne([episode] {
          SaveStore().SaveInt("gold", 100 * episode);
          SaveStore().SaveInt("rank", episode);
        });
        SaveStore().SaveInt("level", 1 + episode);
      }
      // Writing to the other store is enough to bring out everything that waits in the save.
      Preferences().SaveInt("starts", episode);
    }
    EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre(HasSubstr("unsaved"), HasSubstr("unsaved")))
        << name;
    EXPECT_THAT(log.Take(Log::Level::Info),
                ElementsAre(HasSubstr("written again"), HasSubstr("written again")))
        << name;

    Reboot();
    EXPECT_EQ(SaveStore().LoadInt("level"), 3) << name;
    EXPECT_EQ(SaveStore().LoadInt("gold"), 200) << name;
    EXPECT_EQ(SaveStore().LoadInt("rank"), 2) << name;
    EXPECT_EQ(Preferences().LoadInt("starts"), 2) << name;
  }
}

TEST_F(Storage, AStartWaitsAWhileToReadTheSaveWholeAndOtherwiseStoresNothingOfItsRun) {
  const Log::Capture infos{Log::Level::Info};
  for (const bool letGo : {true, false}) {
    SaveStore().SaveInt("level", 5);
    // Clears what the first round stored, so that the 0 expected for gold in the second can only
    // mean that nothing was written.
    SaveStore().Remove("gold");
    app.reset();
    // Another program has the file to itself, and newer progress in its log.
    auto other = std::make_unique<HeldLock>(data / "save.db", HeldLock::Kind::Whole);
    other->Execute("UPDATE save SET value = '7' WHERE key = 'level'");
    std::jthread lettingGo;
    if (letGo) {
      lettingGo = std::jthread([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.reset();
      });
    }
    // The lock goes after about 100 ms, well within 5 seconds, so that start reads the newer 7. In
    // the other round it stays past the 0.1 second limit, and the start goes on with the older 5.
    saveTiming.startWaitSeconds = letGo ? 5 : 0.1f;
    Reboot();
    EXPECT_EQ(SaveStore().LoadInt("level"), letGo ? 7 : 5) << letGo;
    // Assigning an empty jthread joins the running one, so the two threads never touch "other" at
    // once.
    lettingGo = {};

    SaveStore().SaveInt("gold", 1);
    other.reset();
    // The lock is gone by now, but a run that started without the whole save still stores nothing.
    // This keeps its older level 5 from replacing the 7.
    SaveStore().SaveInt("gold", 2);
    Reboot();
    EXPECT_EQ(SaveStore().LoadInt("level"), 7) << letGo;
    EXPECT_EQ(SaveStore().LoadInt("gold"), letGo ? 2 : 0) << letGo;
    // Lines is read from one capture that spans both rounds, so the count adds up to 2 in the
    // second.
    EXPECT_THAT(infos.Lines(Log::Level::Info), Contains(HasSubstr("waits up to")).Times(letGo ? 1 : 2));
    const auto warnings = log.Take(Log::Level::Warning);
    if (letGo) {
      EXPECT_THAT(warnings, testing::IsEmpty());
    } else {
      EXPECT_THAT(warnings, ElementsAre(HasSubstr("nothing of this run is stored")));
    }
  }
}

TEST_F(Storage, ClosingWritesWhatWaits) {
  // With an hour between tries no timed one falls within the test, so only the closing inside
  // Reboot can store the 2.
  saveTiming.retrySeconds = 3600;
  Reboot();
  SaveStore().SaveInt("level", 1);
  {
    const HeldLock other(data / "save.db");
    SaveStore().SaveInt("level", 2);
  }
  Reboot();
  EXPECT_EQ(SaveStore().LoadInt("level"), 2);
  EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre(HasSubstr("unsaved")));
}

using StorageThread = Testing::EngineTest;

TEST_F(StorageThread, StoresWhatALockHeldBackOnItsOwnWhileTheStoreIsRead) {
  saveTiming.retrySeconds = 0.01f;
  Reboot();
  SaveStore().SaveInt("level", 0);
  {
    // Held back, while the save's own tries come and fail.
    const HeldLock other(data / "save.db");
    for (int level = 1; level <= 50; ++level) {
      SaveStore().SaveInt("level", level);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // A separate connection sees what is in the file, whereas LoadInt already answers 50 before that
  // has been written.
  sqlite3* reader = nullptr;
  sqlite3_open((data / "save.db").c_str(), &reader);
  const auto stored = [reader] {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(reader, "SELECT value FROM save WHERE key = 'level'", -1, &statement, nullptr);
    // A failed read gives -1, which is never a saved level, so the loop below just tries again.
    const int level = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return level;
  };
  // Nothing more is saved, so only the save itself can write it.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (stored() != 50 && std::chrono::steady_clock::now() < end) {
    ASSERT_EQ(SaveStore().LoadInt("level"), 50);
  }
  EXPECT_EQ(stored(), 50);
  sqlite3_close(reader);
}

/// Counts up two keys as one, and reports each count once its write has returned.
[[noreturn]] void WriteUntilKilled(int reports) {
  // Goes on from the stored count, so the numbers keep rising from one killed process to the next.
  for (int count = SaveStore().LoadInt("a") + 1;; ++count) {
    SaveStore().WriteAsOne([count] {
      SaveStore().SaveInt("a", count);
      SaveStore().SaveInt("b", count);
    });
    if (write(reports, &count, sizeof count) < 0) _exit(1);
  }
}

TEST_F(Storage, AKillLosesNoWriteThatHadReturnedAndSplitsNone) {
  // The fixed seed gives the same series of pauses on each run.
  RandomStream random(5);
  int reported = 0;
  for (int round = 0; round < 40; ++round) {
    Reboot();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) WriteUntilKilled(ends[1]);
    // The parent must close its copy of the writing end, or draining the pipe would never reach
    // its end once the child is dead.
    close(ends[1]);

    // Every other kill waits for the first write; the rest may land while the file is being opened.
    if (round % 2 == 1) {
      ASSERT_GT(read(ends[0], &reported, sizeof reported), 0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 5000)));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that no more reports or writes can come while the
    // results are read.
    waitpid(child, nullptr, 0);
    while (read(ends[0], &reported, sizeof reported) > 0) continue;
    close(ends[0]);

    // More than was reported is allowed: the kill can land after a write returned but before its
    // report, leaving 8 stored and 7 reported. Less would mean a lost write. The last report also
    // carries over from earlier rounds, so a round without reports is still checked against it.
    ASSERT_GE(SaveStore().LoadInt("a"), reported);
    ASSERT_EQ(SaveStore().LoadInt("a"), SaveStore().LoadInt("b"));
  }
  EXPECT_THAT(log.Take(Log::Level::Warning), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
