#pragma once

#include <cstddef>
#include <functional>

/// Data-parallel work on a small pool of threads.
namespace Engine::Jobs {

/// Calls `job` for every index below `count`, in any order, and returns when all have finished. If one
/// throws, the first error is thrown here.
///
/// `microsecondsEach` is a rough cost: waking the workers is dearer than a small batch, which therefore runs
/// on the calling thread, unless the workers are still awake from the batch before. So does a batch that
/// starts while another one is running.
void ParallelFor(size_t count, float microsecondsEach, const std::function<void(size_t)>& job);

}  // namespace Engine::Jobs
