#include "engine/jobs/jobs.h"

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include <sched.h>

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using PoolThreads = Testing::EngineTest;

TEST_F(PoolThreads, AreNoMoreThanTheCoresTheProcessMayUse) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
  const auto threadsOfABatch = [&](int cores) {
    cpu_set_t some;
    CPU_ZERO(&some);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&some) < cores; ++cpu) {
      if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &some);
    }
    EXPECT_EQ(sched_setaffinity(0, sizeof(some), &some), 0);
    Reboot();  // The workers are made at the first batch after a boot.
    std::mutex mutex;
    std::set<std::thread::id> threads;
    Jobs::ParallelFor(64, 1000, [&](size_t) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      const std::lock_guard lock(mutex);
      threads.insert(std::this_thread::get_id());
    });
    sched_setaffinity(0, sizeof(all), &all);
    return threads;
  };
  EXPECT_THAT(threadsOfABatch(1), testing::ElementsAre(std::this_thread::get_id()));
  if (CPU_COUNT(&all) >= 2) {
    EXPECT_LE(threadsOfABatch(2).size(), 2);
  }
  Reboot();
}

}  // namespace
}  // namespace Engine
