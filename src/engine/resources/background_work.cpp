/*
 * Runs queued functions one after another on a single thread. That thread stores a failure in the
 * item, then moves it to the finished list under the lock. Collect takes the list on the main
 * thread and marks the items done there, so IsDone and RethrowFailure need no lock.
 */
#include "engine/resources/background_work.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/shared.h"

namespace Engine {

struct BackgroundWork::State {
  std::function<void()> work;
  std::exception_ptr failure;
  bool done = false;  ///< Belongs to the main thread.
};

namespace {

using Item = std::shared_ptr<BackgroundWork::State>;

class LoadingThread {
 public:
  void Queue(Item item) {
    const std::lock_guard lock(mutex);
    queued.push_back(std::move(item));
    // The thread starts with the first item, and waits for the lock held here.
    if (!thread.joinable()) thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    changed.notify_all();
  }

  std::vector<Item> TakeFinished(bool waitForAll) {
    std::unique_lock lock(mutex);
    if (waitForAll) changed.wait(lock, [this] { return queued.empty(); });
    return std::exchange(finished, {});
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request this still returns true while items remain, so the queue is worked off
    // before the thread ends.
    while (changed.wait(lock, stop, [this] { return !queued.empty(); })) {
      // The item stays queued during its work, so an empty queue means that all is finished, and
      // the queue's pointer keeps the state alive while unlocked.
      BackgroundWork::State& item = *queued.front();
      lock.unlock();
      try {
        item.work();
      } catch (...) {
        // An exception that left the thread's function would end the program.
        item.failure = std::current_exception();
      }
      lock.lock();
      finished.push_back(std::move(queued.front()));
      queued.pop_front();
      changed.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<Item> queued;  ///< The first is being worked on.
  std::vector<Item> finished;
  // Declared last, so it is joined before the mutex and the queue are destroyed.
  std::jthread thread;
};

}  // namespace

BackgroundWork::BackgroundWork(std::function<void()> work) : state(std::make_shared<State>()) {
  state->work = std::move(work);
  state->done = !state->work;
  if (!state->done) Shared<LoadingThread>().Queue(state);
}

bool BackgroundWork::IsDone() const {
  return state->done;
}

void BackgroundWork::RethrowFailure() const {
  if (state->done && state->failure) std::rethrow_exception(state->failure);
}

void BackgroundWork::Collect(bool wait) {
  for (const Item& item : Shared<LoadingThread>().TakeFinished(wait)) item->done = true;
}

}  // namespace Engine
