#pragma once

#include <functional>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/faults/progress.h"
#include "tests/support/faulty_vfs.h"
#include "tests/ui/screen_test.h"

namespace Testing {

/// A wait of the scripted run that came to nothing.
struct Stuck : std::runtime_error {
  Stuck(std::string_view what, const std::string& detail)
      : std::runtime_error(std::string(what)), detail(detail) {}
  std::string detail;
};

/// One scripted run of the whole game, from a first start to a second, with its save behind a faulty VFS: a
/// first start with its consent, a win, a stat upgrade, a win that ends in the reward window and its
/// advertisement, the gift box, two pauses that each end in a kill whose files are kept and a resume, a
/// quit, and a second start and quit. A planned fault lasts `kHoldFrames` of the phone's frames, in the
/// background too, then lets go.
class ScriptedRun : public ScreenTest {
 protected:
  static constexpr int kHoldFrames = 10;
  static constexpr int64_t kFrameMicroseconds = 16'667;
  static constexpr float kRetrySeconds = 0.01f;  ///< Of real time, between the save's own tries.

  /// A pause that ends in a kill in the background.
  struct Pause {
    int frame = 0, killFrame = 0;
    /// Whether the game was told of it, or was paused already, as behind an advertisement.
    bool noticed = false;
    /// As the game held it, right after the notice and at the kill.
    Progress heldAtOnce, held;
    /// What a kill would have left right after the notice, and what the kill left.
    TempFolder killedAtOnce, killed;
  };

  /// What happened in one run, each moment as the frames counted up to it.
  struct Run {
    /// What the game held at the end of each frame, with the operations done by then.
    std::vector<std::pair<int64_t, Progress>> frames;
    /// Where each step of the script began, by operations done.
    std::vector<std::pair<int64_t, std::string>> steps;
    int frame = 0;
    /// The fault let go during this frame, or at the end of the start before it.
    std::optional<int> letGoFrame;
    std::list<Pause> pauses;
    int firstQuitFrame = 0, secondBootFrame = 0, secondQuitFrame = 0;
    /// As the game held it.
    Progress atFirstQuit, atSecondStart, atSecondQuit;
    /// In the file when the first quit was over.
    Progress storedAtFirstQuit;
    /// The most that SQLite asked to sleep on the main thread in one start, before its first frame, and in
    /// one frame, in microseconds.
    int64_t longestStartWait = 0, longestFrameWait = 0;
    bool finished = false;
  };

  /// The run without a fault, which the others are measured against.
  struct Clean {
    std::vector<FaultyVfs::Operation> operations;
    Run run;
    /// Gold spent, by the upgrades that it bought.
    std::map<int, int> spent;
  };

  ~ScriptedRun() override;

  /// Plays the run on fresh folders with the fault planned, if any. Returns where it got stuck, if it did.
  std::optional<Stuck> PlayOnce(std::optional<FaultyVfs::Plan> plan);
  /// The counting pass: fills `clean`. `afterWrite` is called after each write, with what the game held at
  /// the end of the frame before.
  void Count(const std::function<void(const Progress&)>& afterWrite = {});

  /// Where among all operations of the clean run the `nth` that `fault` can fail comes.
  int64_t PlaceOf(FaultyVfs::Fault fault, int64_t nth) const;
  /// What the clean run had stored when the operation at `place` began: what it held at the end of the frame
  /// before.
  Progress StoredBefore(int64_t place) const;
  std::string StepOf(int64_t place) const;

  /// Boots and answers whatever comes up until the first screen of a level.
  void BootToALevel();

  FaultyVfs vfs;
  std::optional<TempFolder> folder;
  /// What the first quit left.
  std::optional<TempFolder> quitted;
  Run run;
  Clean clean;

 private:
  void Play();
  void Boot();
  void OnFrame();
  void NoteLetGo();
  void Mark(const char* step);
  int64_t Operations() const;

  void Until(const std::function<bool()>& done, std::string_view what, float seconds = 30,
             bool watching = false);
  void Reach(std::string_view name);
  void Push(std::string_view name);
  void Win();
  void UntilLevel(int level);
  void PauseAndResume();
  void Quit(Progress& held);

  bool recording = false;
  const std::thread::id mainThread = std::this_thread::get_id();
  int64_t sleptBefore = 0;
  const Tracked listener;
};

}  // namespace Testing
