#include "engine/jobs/jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

#include "engine/base/shared.h"

namespace Engine::Jobs {
namespace {

constexpr float kWorthWaking = 200;  ///< Microseconds of work.
constexpr unsigned kMostThreads = 6;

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
    for (size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (...) {
        if (!failed.test_and_set()) failure = std::current_exception();
      }
    }
  }

  const size_t count;
  const std::function<void(size_t)>& job;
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

  void Run(Batch& batch) {
    if (taken.test_and_set()) return batch.Work();
    Offer(&batch);
    offered.notify_all();
    batch.Work();

    // Workers that haven't woken yet find nothing, so only those already at work are waited for.
    Offer(nullptr);
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return working == 0; });
    taken.clear();
  }

 private:
  void Offer(Batch* batch) {
    const std::lock_guard lock(mutex);
    current = batch;
  }

  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (
        offered.wait(lock, stop, [this] { return current != nullptr && current->next < current->count; })) {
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
  int working = 0;
  std::vector<std::jthread> workers;
};

}  // namespace

void ParallelFor(size_t count, float microsecondsEach, const std::function<void(size_t)>& job) {
  Batch batch{count, job};
  if (count > 1 && float(count) * microsecondsEach >= kWorthWaking) {
    Shared<Pool>().Run(batch);
  } else {
    batch.Work();
  }
  if (batch.failure) std::rethrow_exception(batch.failure);
}

}  // namespace Engine::Jobs
