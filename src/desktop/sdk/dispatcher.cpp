#include "desktop/sdk/dispatcher.h"

#include "engine/base/log.h"

namespace Desktop {
namespace {

constexpr std::string_view kName = "SDK callback";

}  // namespace

Dispatcher::Dispatcher(bool hasThread) : hasThread(hasThread) {
  if (hasThread) thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

void Dispatcher::After(float seconds, Action action) {
  const std::lock_guard lock(mutex);
  timeline.emplace(now + seconds, std::move(action));
}

void Dispatcher::Answer(const Reply& reply, std::function<void(bool)> answer) {
  // The reply is held by reference and read when the posted action runs, so it must live until
  // then.
  Post([this, &reply, answer = std::move(answer)] {
    if (reply.kind == Reply::kNever) return;
    After(reply.delay, [answer, succeeded = reply.kind == Reply::kSucceed] { answer(succeeded); });
  });
}

void Dispatcher::CallBack(Action callback) {
  if (!hasThread) return Post(std::move(callback));
  const std::lock_guard lock(mutex);
  callbacks.push_back(std::move(callback));
  callbackQueued.notify_one();
}

void Dispatcher::Step(float seconds) {
  {
    // Locked only for the clock: actions run unlocked, and may call After themselves.
    const std::lock_guard lock(mutex);
    now += seconds;
  }
  while (const Action action = TakeDue()) Engine::Log::Guard(kName, action);
}

Dispatcher::Action Dispatcher::TakeDue() {
  const std::lock_guard lock(mutex);
  // An empty action ends Step's loop.
  if (timeline.empty() || timeline.begin()->first > now) return {};
  return std::move(timeline.extract(timeline.begin()).mapped());
}

void Dispatcher::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  while (callbackQueued.wait(lock, stop, [this] { return !callbacks.empty(); }) && !stop.stop_requested()) {
    const Action callback = std::move(callbacks.front());
    callbacks.pop_front();
    // Lets a callback queue another without a deadlock. Once a stop is requested, callbacks still
    // waiting are not run.
    lock.unlock();
    Engine::Log::Guard(kName, callback);
    lock.lock();
  }
}

}  // namespace Desktop
