/*
 * Keeps a list of started routines and steps those whose wait is over, once for the frame's
 * updates and once for its end. A run owns its outermost routine but is resumed at the innermost
 * frame, so a nested routine goes on where it paused. Stopped runs stay listed until the pass
 * ends.
 */
#include "engine/timing/scheduler.h"

#include "engine/base/log.h"
#include "engine/timing/time.h"

namespace Engine {
namespace {

/// Sixty frames of 1/60 s must make a second, however the sum was rounded.
constexpr double kTolerance = 1e-5;

// A field left at its default is already past, so only those that were set hold the routine back.
// The condition is asked last, once the times have come.
bool IsOver(const RoutineRun::Wait& wait) {
  return Time::Frame() >= wait.frame && Time::Now() + kTolerance >= wait.time &&
         Time::RealNow() + kTolerance >= wait.realTime &&
         (wait.condition == nullptr || !wait.condition->KeepWaiting());
}

}  // namespace

void RoutineRun::Stop() {
  stopped = true;
  // The assignment swaps the frame into the temporary, whose destructor then destroys it.
  if (!executing) routine = {};
}

RoutineHandle Scheduler::Add(Routine routine, Watch owner, std::string name) {
  const auto& run = runs.emplace_back(std::make_shared<RoutineRun>());
  // The promise must be reached before the move below, which leaves `routine` without its frame.
  routine.frame.promise().run = run.get();
  run->innermost = routine.frame;
  run->routine = std::move(routine);
  run->owner = owner;
  run->name = std::move(name);
  return RoutineHandle(run);
}

void Scheduler::Resume(const RoutineHandle& handle) {
  if (const auto run = handle.run.lock()) Resume(*run);
}

void Scheduler::StopAll() {
  // The list is emptied first, so whatever the dying frames' destructors add lands in a new one.
  for (const auto& run : std::exchange(runs, {})) run->Stop();
}

void Scheduler::Resume(RoutineRun& run) {
  run.executing = true;
  run.innermost.resume();
  run.executing = false;

  const Routine::Frame outermost = run.routine.frame;
  if (const std::exception_ptr error = outermost.promise().error) {
    Log::Guard(run.name, [&] { std::rethrow_exception(error); });
  }
  // A Stop during the step only set the flag. With `executing` off again, this call frees the
  // frames.
  if (run.stopped || outermost.done()) run.Stop();
}

void Scheduler::ResumeWaiting(bool endOfFrame) {
  // Routines started along the way have had their step already.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    // The run lives on the heap, so this reference holds even if the step adds routines and the
    // vector moves.
    RoutineRun& run = *runs[i];
    if (!run.owner.IsAlive()) run.Stop();
    if (!run.stopped && run.wait.endOfFrame == endOfFrame && IsOver(run.wait)) Resume(run);
  }
  std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

}  // namespace Engine
