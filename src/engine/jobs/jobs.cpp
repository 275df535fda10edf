#include "engine/jobs/jobs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>

#include "engine/base/shared.h"

namespace Engine::Jobs {

/// Does the oldest item of this thread's side work, if there is one that may run now.
bool RunWaitingSideWork();

namespace {

constexpr float kWorthWaking = 200;  ///< Microseconds of work.
constexpr float kWorthSharing = 50;  ///< With workers that are still looking out for more.
constexpr unsigned kMostThreads = 6;
/// How long a worker that has run out of work looks out for more before it sleeps.
constexpr auto kLookout = std::chrono::microseconds(300);

/// The cores that the process may run on, which may be fewer than the machine has: it may be pinned to some,
/// or a phone may keep it to its fast ones.
unsigned UsableCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return unsigned(std::max(CPU_COUNT(&cores), 1));
  return std::max(std::thread::hardware_concurrency(), 1U);
}

struct Batch {
  void Work() {
    for (size_t from = next.fetch_add(grain); from < count; from = next.fetch_add(grain)) {
      for (size_t i = from; i < std::min(from + grain, count); ++i) {
        try {
          job(i);
        } catch (...) {
          if (!failed.test_and_set()) failure = std::current_exception();
        }
      }
    }
  }

  const size_t count;
  const std::function<void(size_t)>& job;
  /// Jobs taken at a time. Threads that take small jobs one by one fight over `next`; a few dozen rounds to a
  /// thread still keep them busy to the end.
  const size_t grain = std::max<size_t>(count / (kMostThreads * 8), 1);
  std::atomic<size_t> next = 0;
  std::atomic_flag failed;
  std::exception_ptr failure;
};

class Pool {
 public:
  /// A worker for each usable core but the caller's.
  Pool() {
    for (unsigned i = 1; i < std::min(UsableCores(), kMostThreads); ++i) {
      workers.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
  }

  /// Whether a batch would find workers awake.
  bool IsAwake() const { return lookingOut.load() > 0; }

  void Run(Batch& batch) {
    if (taken.test_and_set()) return batch.Work();
    Offer(&batch);
    offered.notify_all();
    if (HasWorkers()) {
      while (batch.next < batch.count && RunWaitingSideWork()) {
      }
    }
    batch.Work();

    // Workers that haven't woken yet find nothing, so only those already at work are waited for.
    Offer(nullptr);
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return working == 0; });
    taken.clear();
  }

 private:
  bool HasWorkers() const { return !workers.empty(); }

  void Offer(Batch* batch) {
    const std::lock_guard lock(mutex);
    current = batch;
    if (batch != nullptr) ++offers;
  }

  bool HasWork() const { return current != nullptr && current->next < current->count; }

  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    for (;;) {
      if (!HasWork()) {
        // A frame's batches come one soon after another, and a worker takes tens of microseconds to wake: it
        // looks out for the next for a moment before it sleeps.
        const uint64_t seen = offers.load();
        lock.unlock();
        ++lookingOut;
        const auto until = std::chrono::steady_clock::now() + kLookout;
        while (offers.load() == seen && !stop.stop_requested() && std::chrono::steady_clock::now() < until)
          std::this_thread::yield();
        --lookingOut;
        lock.lock();
      }
      if (!offered.wait(lock, stop, [this] { return HasWork(); })) return;
      Batch& batch = *current;
      ++working;
      lock.unlock();
      batch.Work();
      lock.lock();
      if (--working == 0) idle.notify_one();
    }
  }

  std::atomic_flag taken;
  std::mutex mutex;
  std::condition_variable_any offered;
  std::condition_variable idle;
  Batch* current = nullptr;
  std::atomic<uint64_t> offers = 0;  ///< Batches offered so far.
  std::atomic<int> lookingOut = 0;   ///< Workers awake without work.
  int working = 0;
  std::vector<std::jthread> workers;
};

/// The first and the last of this thread's side work that has items, in the order its first item came. Plain
/// pointers, so that side work that outlives the thread's own objects can still leave.
thread_local SideWork* firstWaiting = nullptr;
thread_local SideWork* lastWaiting = nullptr;
/// An item that starts a batch doesn't let the items after it run first.
thread_local bool runningSideWork = false;

}  // namespace

void ParallelFor(size_t count, float microsecondsEach, const std::function<void(size_t)>& job) {
  Batch batch{count, job};
  const float cost = float(count) * microsecondsEach;
  if (count > 1 && cost >= kWorthSharing && (cost >= kWorthWaking || Shared<Pool>().IsAwake())) {
    Shared<Pool>().Run(batch);
  } else {
    batch.Work();
  }
  if (batch.failure) std::rethrow_exception(batch.failure);
}

SideWork::~SideWork() {
  if (!items.empty()) Leave();
}

void SideWork::Add(std::function<void()> item) {
  if (items.empty()) {
    (lastWaiting != nullptr ? lastWaiting->nextWaiting : firstWaiting) = this;
    lastWaiting = this;
  }
  items.push_back(std::move(item));
}

void SideWork::Leave() {
  SideWork* before = nullptr;
  for (SideWork** link = &firstWaiting; *link != nullptr; before = *link, link = &(*link)->nextWaiting) {
    if (*link != this) continue;
    *link = nextWaiting;
    if (lastWaiting == this) lastWaiting = before;
    nextWaiting = nullptr;
    return;
  }
}

void SideWork::Finish() {
  while (!items.empty()) RunFirst();
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

bool RunWaitingSideWork() {
  if (firstWaiting == nullptr || runningSideWork) return false;
  firstWaiting->RunFirst();
  return true;
}

void SideWork::RunFirst() {
  std::function<void()> item = std::move(items.front());
  items.pop_front();
  if (items.empty()) Leave();
  const bool outer = std::exchange(runningSideWork, true);
  try {
    item();
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
  runningSideWork = outer;
}

}  // namespace Engine::Jobs
