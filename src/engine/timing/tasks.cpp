/*
 * Hands work to the main thread and starts routines that belong to no component. Other threads
 * leave actions in a locked inbox, which RunPosted empties on the frame loop. ClaimMainThread has
 * to come first, since until then no running thread counts as the main one.
 */
#include "engine/timing/tasks.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/timing/scheduler.h"

namespace Engine::Tasks {
namespace {

constexpr std::string_view kName = "Task";

// Being Tracked lets it own the routines of After, which have no owner of their own.
struct Inbox : Tracked {
  std::thread::id mainThread;
  std::mutex mutex;
  std::vector<std::function<void()>> posted;
};

std::vector<std::function<void()>> TakePosted() {
  Inbox& inbox = Shared<Inbox>();
  const std::lock_guard lock(inbox.mutex);
  // Swapping the list out lets the actions run without the lock. One that posts again would
  // otherwise lock the mutex twice; its new action waits for the next RunPosted.
  return std::exchange(inbox.posted, {});
}

}  // namespace

RoutineHandle Start(const Tracked& owner, Routine routine) {
  RoutineHandle handle = Shared<Scheduler>().Add(std::move(routine), owner.Lifetime(), std::string(kName));
  // Add runs nothing, so the first step is taken here.
  Scheduler::Resume(handle);
  return handle;
}

void Post(std::function<void()> action) {
  Inbox& inbox = Shared<Inbox>();
  const std::lock_guard lock(inbox.mutex);
  inbox.posted.push_back(std::move(action));
}

void OnMainThread(std::function<void()> action) {
  if (IsMainThread()) {
    Log::Guard(kName, action);
  } else {
    Post(std::move(action));
  }
}

void After(float seconds, std::function<void()> action) {
  // From another thread the delay counts from when the posted action runs, not from this call.
  OnMainThread([seconds, action = std::move(action)] { Start(Shared<Inbox>(), Delayed(seconds, action)); });
}

bool IsMainThread() {
  return std::this_thread::get_id() == Shared<Inbox>().mainThread;
}

void ClaimMainThread() {
  Shared<Inbox>().mainThread = std::this_thread::get_id();
}

void RunPosted() {
  for (const auto& action : TakePosted()) Log::Guard(kName, action);
}

}  // namespace Engine::Tasks
