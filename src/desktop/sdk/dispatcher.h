#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "desktop/sdk/sdk_script.h"

namespace Desktop {

/// The stand-ins' clock and their thread. Their own work happens on the main thread, inside Step; only the
/// callbacks into the game go to the SDK thread. Any thread may hand it work.
class Dispatcher {
 public:
  using Action = std::function<void()>;

  explicit Dispatcher(bool hasThread);

  /// Runs `action` inside Step. Actions that are due together keep their order.
  void After(float seconds, Action action);
  void Post(Action action) { After(0, std::move(action)); }

  /// Runs `answer` inside Step when and if `reply` says so. The reply is read in the next step.
  void Answer(const Reply& reply, std::function<void(bool succeeded)> answer);

  /// Runs `callback` on the SDK thread, or inside Step if there is none.
  void CallBack(Action callback);

  void Step(float seconds);

  /// Waits for the callback that is running. No other follows.
  void Stop() { thread = {}; }

 private:
  Action TakeDue();
  void Serve(const std::stop_token& stop);

  const bool hasThread;
  std::mutex mutex;
  std::condition_variable_any callbackQueued;
  double now = 0;
  std::multimap<double, Action> timeline;
  std::deque<Action> callbacks;
  std::jthread thread;
};

}  // namespace Desktop
