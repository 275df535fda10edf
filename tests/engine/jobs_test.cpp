#include "engine/jobs/jobs.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <sched.h>

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using PoolThreads = Testing::EngineTest;

/// Long enough that the workers are still at it after the calling thread has done a few small things.
void LongBatch() {
  Jobs::ParallelFor(16, 1000, [](size_t) { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
}

int UsableCores() {
  cpu_set_t all;
  EXPECT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
  return CPU_COUNT(&all);
}

/// Keeps the process to so many of the cores it may use, and makes the pool again for them.
class Cores {
 public:
  Cores(int count, std::function<void()> reboot) : reboot(std::move(reboot)) {
    EXPECT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    cpu_set_t some;
    CPU_ZERO(&some);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&some) < count; ++cpu) {
      if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &some);
    }
    EXPECT_EQ(sched_setaffinity(0, sizeof(some), &some), 0);
    this->reboot();  // The workers are made at the first batch after a boot.
  }
  ~Cores() {
    sched_setaffinity(0, sizeof(all), &all);
    reboot();
  }
  Cores(const Cores&) = delete;
  Cores& operator=(const Cores&) = delete;

 private:
  std::function<void()> reboot;
  cpu_set_t all;
};

TEST_F(PoolThreads, AreNoMoreThanTheCoresTheProcessMayUse) {
  const auto threadsOfABatch = [&](int cores) {
    const Cores kept(cores, [this] { Reboot(); });
    std::mutex mutex;
    std::set<std::thread::id> threads;
    Jobs::ParallelFor(64, 1000, [&](size_t) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      const std::lock_guard lock(mutex);
      threads.insert(std::this_thread::get_id());
    });
    return threads;
  };
  EXPECT_THAT(threadsOfABatch(1), testing::ElementsAre(std::this_thread::get_id()));
  if (UsableCores() >= 2) {
    EXPECT_LE(threadsOfABatch(2).size(), 2);
  }
}

TEST_F(PoolThreads, SideWorkFillsItsThreadsWaitsForWorkersInOrder) {
  for (const int cores : {1, 2}) {
    if (UsableCores() < cores) continue;
    const Cores kept(cores, [this] { Reboot(); });
    std::vector<int> done;
    std::set<std::thread::id> threads;
    Jobs::SideWork side;
    const auto note = [&](int item) {
      done.push_back(item);
      threads.insert(std::this_thread::get_id());
    };
    for (int item = 0; item < 4; ++item) side.Add([&, item] { note(item); });

    std::thread(LongBatch).join();  // Not this thread's batch.
    EXPECT_THAT(done, testing::IsEmpty());
    LongBatch();
    // Alone on its core, the thread has nothing to wait for.
    EXPECT_EQ(done.size(), cores == 1 ? 0 : 4) << cores;
    side.Add([&] { note(4); });
    side.Finish();
    EXPECT_THAT(done, testing::ElementsAre(0, 1, 2, 3, 4)) << cores;
    EXPECT_THAT(threads, testing::ElementsAre(std::this_thread::get_id()));
  }
}

TEST_F(PoolThreads, SideWorkKeepsItsOrderThroughErrorsAndNestedBatchesAndIsDroppedWithItsOwner) {
  std::vector<int> done;
  auto dropped = std::make_unique<Jobs::SideWork>();
  dropped->Add([&] { done.push_back(-1); });
  dropped.reset();
  LongBatch();

  Jobs::SideWork side;
  side.Add([&] {
    done.push_back(0);
    LongBatch();  // The items after this one wait for it.
    done.push_back(1);
  });
  side.Add([] { throw std::runtime_error("no room"); });
  side.Add([&] { done.push_back(2); });
  EXPECT_THROW(side.Finish(), std::runtime_error);
  EXPECT_THAT(done, testing::ElementsAre(0, 1, 2));
  EXPECT_NO_THROW(side.Finish());
}

}  // namespace
}  // namespace Engine
