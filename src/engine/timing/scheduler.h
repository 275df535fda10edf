#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/timing/routine.h"

namespace Engine {

/// A started routine, and what it is waiting for.
struct RoutineRun {
  /// The routine goes on when all of these have come.
  struct Wait {
    uint64_t frame = 0;
    double time = 0;
    double realTime = 0;
    const Condition* condition = nullptr;
    bool endOfFrame = false;
  };

  /// Frees the routine's frames, unless one of them is on the call stack.
  void Stop();

  Routine routine;
  Routine::Frame innermost;
  Watch owner;
  std::string name;  ///< For the log.
  Wait wait;
  bool executing = false;
  bool stopped = false;
};

/// Steps the routines. Game code starts them through Component::Start or Tasks::Start.
class Scheduler {
 public:
  /// Takes a routine on without running any of it.
  RoutineHandle Add(Routine routine, Watch owner, std::string name);

  /// Runs a routine up to its next wait.
  static void Resume(const RoutineHandle& handle);

  void ResumeDue() { ResumeWaiting(false); }
  void ResumeEndOfFrame() { ResumeWaiting(true); }
  void StopAll();

 private:
  static void Resume(RoutineRun& run);
  void ResumeWaiting(bool endOfFrame);

  std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace Engine
