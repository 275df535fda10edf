#include "engine/jobs/jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/shared.h"

namespace Engine::Jobs {
namespace {

constexpr float kWorthWaking = 200;  ///< Microseconds of work.
constexpr unsigned kMostThreads = 6;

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
  Pool() {
    for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), kMostThreads); ++i) {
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
