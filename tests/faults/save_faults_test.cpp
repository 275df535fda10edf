/*
 * Plays the scripted game again and again, with a fault beginning at another save operation each
 * time, and compares the save file with what the game held. A counting pass without a fault comes
 * first, since it fills `clean`, which the later runs are measured against. The kill test copies
 * the save after each write of that pass and boots the game from the copies. The checks gather
 * findings instead of failing at once, and a report at the end turns them into test failures.
 */
#include <chrono>
#include <map>

#include <fmt/core.h>

#include "tests/faults/scripted_run.h"

namespace Testing {
namespace {

using Operation = FaultyVfs::Operation;
using Fault = FaultyVfs::Fault;

constexpr const char* kOperationNames[] = {"open",     "read", "write",   "sync",
                                           "truncate", "lock", "shm map", "shm lock"};
constexpr const char* kFaultNames[] = {"full disk", "device error", "held lock"};
// GoogleTest allows no spaces in the name of a parameterized test, so these stand beside the
// readable `kFaultNames`. Both are indexed by the value of `Fault` and must keep its order.
constexpr const char* kTestNames[] = {"FullDisk", "DeviceError", "HeldLock"};

/// Checks what the save holds after each scripted run, and gathers what went wrong.
class SaveFaults : public ScriptedRun, public testing::WithParamInterface<Fault> {
 protected:
  // Groups by `what`, so details that differ from run to run belong in `where`; otherwise one
  // problem would split into many findings.
  void Note(const std::string& what, const std::string& where) { findings[what].push_back(where); }

  /// What every reboot must find, at the end of a run or after a kill.
  void CheckKept(const Progress& found, const Progress& before, const std::string& where) {
    if (!found.Keeps(before))
      Note("progress stored before was lost", where + ": " + before.Text() + " became " + found.Text());
    // The clean run ties each number of upgrades to the gold it cost. Had it seen 1 upgrade for 50
    // gold, a save with 1 upgrade and 40 spent is noted, and so is a number of upgrades it never
    // reached.
    const auto spent = clean.spent.find(found.Upgrades());
    if (spent == clean.spent.end() || spent->second != found.Spent())
      Note("the gold disagrees with what it bought", where + ": " + found.Text());
  }

  void CheckSound(const std::filesystem::path& folder, const std::string& where) {
    if (const std::string problem = SaveReader(folder / "save.db").Problem(); !problem.empty())
      Note("the save " + problem, where);
    for (const auto& file : std::filesystem::directory_iterator(folder))
      if (file.path().filename().string().starts_with("save.db.damaged"))
        Note("the save was set aside as damaged", where);
  }

  // Also takes runs that got stuck: `PlayOnce` has closed the game by then, so the file can be
  // read either way.
  void CheckRun(const std::optional<Stuck>& stuck, const Progress& before, const std::string& where) {
    if (stuck) Note(fmt::format("stuck waiting for {}", stuck->what()), where + " " + stuck->detail);
    for (const std::string& error : TakeErrors()) Note("an error was logged", where + ": " + error);
    if (run.longestFrameWait > 0)
      Note("a frame waited for a lock", fmt::format("{}: {} ms", where, run.longestFrameWait / 1000));
    // One frame of slack is added to the limit, in microseconds: a `startWaitSeconds` of 2 allows
    // 2,016,667.
    if (run.longestStartWait > int64_t(settings.saveTiming.startWaitSeconds * 1e6f) + kFrameMicroseconds)
      Note("a start waited too long for a lock",
           fmt::format("{}: {} ms", where, run.longestStartWait / 1000));

    CheckSound(folder->Path(), where);
    const Progress stored = SaveReader(folder->Path() / "save.db").Read();
    CheckKept(stored, before, where);
    if (run.finished && run.letGoFrame) CheckPlayedAfter(*run.letGoFrame, stored, where);
  }

  /// What was played once the fault had let go, and then paused on or quit, is there.
  void CheckPlayedAfter(int letGo, const Progress& stored, const std::string& where) {
    // Compares only when `due`, that is when the fault was over by that moment. With a fault that
    // let go in frame 120, a pause in frame 118 and its kill in frame 240, only the kill is
    // compared.
    const auto expect = [&](bool due, const Progress& played, const Progress& found, const char* what) {
      if (due && found != played) Note(what, where + ": " + played.Text() + " became " + found.Text());
    };
    for (const Pause& pause : run.pauses) {
      expect(letGo <= pause.frame && pause.noticed, pause.heldAtOnce,
             SaveReader(pause.killedAtOnce.Path() / "save.db").Read(),
             "a pause didn't store what was played");
      expect(letGo <= pause.killFrame, pause.held, SaveReader(pause.killed.Path() / "save.db").Read(),
             "a kill in the background lost what was played");
    }
    expect(letGo <= run.firstQuitFrame, run.atFirstQuit, run.storedAtFirstQuit,
           "the quit lost what was played");
    // The second start adds itself to `opens`, so one is taken off before comparing with the first
    // quit's file.
    Progress reread = run.atSecondStart;
    --reread.opens;
    expect(letGo <= run.secondBootFrame, run.storedAtFirstQuit, reread,
           "the second start didn't read the save whole");
    // A start that read the save only in part may leave what it plays unsaved, rather than write it over
    // more.
    expect(letGo <= run.secondQuitFrame && reread == run.storedAtFirstQuit, run.atSecondQuit, stored,
           "the last quit lost what was played");
  }

  /// Fails the test with every finding, and how often each came.
  void Report(const std::string& loop, int runs, double seconds) {
    fmt::print("{}: {} runs in {:.1f} s\n", loop, runs, seconds);
    for (const auto& [what, where] : findings) {
      std::string examples;
      for (size_t i = 0; i < std::min<size_t>(where.size(), 3); ++i) examples += "\n    " + where[i];
      ADD_FAILURE() << what << ", in " << where.size() << " of " << runs << " runs, as" << examples;
    }
  }

  /// By what went wrong, the runs where it did.
  std::map<std::string, std::vector<std::string>> findings;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_P(SaveFaults, EachOperationFailingInTurnLosesNothingThatWasStoredOrPlayedAfter) {
  const auto started = std::chrono::steady_clock::now();
  const Fault fault = GetParam();
  Count();
  // An `ASSERT` inside `Count` leaves only `Count`, so the test has to stop here itself when the
  // counting pass got stuck.
  ASSERT_FALSE(HasFatalFailure());
  CheckRun(std::nullopt, Progress{}, "without a fault");
  const int64_t runs = vfs.Count(fault);
  for (int64_t nth = 0; nth < runs; ++nth) {
    // `nth` counts only the operations that this fault can fail, `place` counts all. In open,
    // read, write, sync, for a fault that fails just write and sync, `nth` 1 is `place` 3.
    const int64_t place = PlaceOf(fault, nth);
    const Operation operation = clean.operations[size_t(place)];
    const std::string where = fmt::format("{} #{} ({}, in {})", kFaultNames[size_t(fault)], nth,
                                          kOperationNames[size_t(operation)], StepOf(place));
    const auto stuck = PlayOnce(FaultyVfs::Plan{fault, nth, kHoldFrames * kFrameMicroseconds});
    // A replay must match the counting pass up to the fault, or `where` and `StoredBefore(place)`
    // would describe another operation.
    if (vfs.BeganAt() != operation) Note("the fault fell elsewhere than in the counting pass", where);
    CheckRun(stuck, StoredBefore(place), where);
  }
  Report(kFaultNames[size_t(fault)], int(runs), SecondsSince(started));
}

INSTANTIATE_TEST_SUITE_P(Every, SaveFaults, testing::Values(Fault::Full, Fault::IoError, Fault::Busy),
                         [](const testing::TestParamInfo<Fault>& fault) {
                           return std::string(kTestNames[size_t(fault.param)]);
                         });

using SaveKills = SaveFaults;

TEST_F(SaveKills, AKillAfterAnyWriteLosesNothingThatWasStored) {
  const auto started = std::chrono::steady_clock::now();
  TempFolder kills;
  std::vector<std::pair<std::filesystem::path, Progress>> afterWrites;
  // Copies the files while the game still runs, as a kill right after that write would leave them.
  Count([&](const Progress& stored) {
    const auto copy = kills / std::to_string(afterWrites.size());
    std::filesystem::create_directory(copy);
    CopySave(settings.dataFolder, copy);
    afterWrites.emplace_back(copy, stored);
  });
  ASSERT_FALSE(HasFatalFailure());
  for (size_t write = 0; write < afterWrites.size(); ++write) {
    const auto& [copy, stored] = afterWrites[write];
    const std::string where = fmt::format("a kill after write #{}", write);
    CheckSound(copy, where);
    settings.dataFolder = copy;
    try {
      BootToALevel();
      game->Step();
      CheckKept(Progress::HeldByTheGame(), stored, where);
    } catch (const Stuck& stuck) {
      Note(fmt::format("stuck waiting for {}", stuck.what()), where + " " + stuck.detail);
    }
    game.reset();
    for (const std::string& error : TakeErrors()) Note("an error was logged", where + ": " + error);
    CheckSound(copy, where + ", once booted");
  }
  Report("kills", int(afterWrites.size()), SecondsSince(started));
}

}  // namespace
}  // namespace Testing
