/*
 * Runs nested routines as one chain: awaiting a child hands control down to it, and a finished
 * child hands it back to its parent. All of them share one RoutineRun, which holds the innermost
 * frame and what it waits for. A pause writes that wait into the run before the routine suspends.
 */
#include "engine/timing/routine.h"

#include "engine/timing/scheduler.h"
#include "engine/timing/time.h"

namespace Engine {
namespace {

std::coroutine_handle<> ContinueIn(RoutineRun& run, Routine::Frame frame) {
  // Once the run is stopped, nothing more of the chain is resumed here, and control returns to
  // whoever resumed it.
  if (run.stopped) return std::noop_coroutine();
  run.innermost = frame;
  return frame;
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::Descend::await_suspend(Frame parent) const {
  child.promise().run = parent.promise().run;
  child.promise().parent = parent;
  return ContinueIn(*parent.promise().run, child);
}

void Routine::promise_type::Descend::await_resume() const {
  if (child.promise().error) std::rethrow_exception(child.promise().error);
}

std::coroutine_handle<> Routine::promise_type::Ascend::await_suspend(Frame finished) const noexcept {
  const promise_type& promise = finished.promise();
  return promise.parent ? ContinueIn(*promise.run, promise.parent) : std::noop_coroutine();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Seconds wait) {
  run->wait = {.frame = Time::Frame() + 1, .time = Time::Now() + wait.duration};
  return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(RealSeconds wait) {
  run->wait = {.frame = Time::Frame() + 1, .realTime = Time::RealNow() + wait.duration};
  return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(NextFrame) {
  run->wait = {.frame = Time::Frame() + 1};
  return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(EndOfFrame) {
  run->wait = {.endOfFrame = true};
  return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Condition& condition) {
  // The pointer stays valid while the routine is suspended, as a temporary condition lives in its
  // frame until the co_await ends.
  run->wait = {.condition = &condition};
  return {!run->stopped && !condition.KeepWaiting()};
}

bool RoutineHandle::IsRunning() const {
  const auto live = run.lock();
  return live && !live->stopped;
}

void RoutineHandle::Stop() {
  if (const auto live = run.lock()) live->Stop();
}

Routine Delayed(float seconds, std::function<void()> action) {
  // Both arguments were taken by value, so they live in the coroutine's frame through the wait.
  co_await Seconds(seconds);
  if (action) action();
}

}  // namespace Engine
