#pragma once

#include <cstddef>
#include <deque>
#include <exception>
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

/// Serial work that can wait a while. When the thread that owns it starts a batch that the workers share, it
/// does these items, in the order they came, for as long as the batch lasts, instead of waiting for the
/// workers. `Finish` does what is left. An item may therefore run in the middle of any of its thread's
/// batches, and must touch nothing but its own data and what its owner reads only after `Finish`.
///
/// Made, used and destroyed on one thread. What hasn't run when it is destroyed is dropped.
class SideWork {
 public:
  SideWork() = default;
  SideWork(const SideWork&) = delete;
  SideWork& operator=(const SideWork&) = delete;
  ~SideWork();

  void Add(std::function<void()> item);

  /// Does what is left. The first error of an item since the last call is thrown here.
  void Finish();

 private:
  friend bool RunWaitingSideWork();
  void RunFirst();
  void Leave();

  std::deque<std::function<void()>> items;
  std::exception_ptr failure;
  SideWork* nextWaiting = nullptr;  ///< The thread's side work with items, oldest first.
};

}  // namespace Engine::Jobs
