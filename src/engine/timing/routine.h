#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/event.h"

namespace Engine {

/// `co_await Seconds(0.5f)` waits that much game time, and at least until the next frame. It holds no state
/// of the wait, so routines may share one.
struct Seconds {
  explicit Seconds(float duration) : duration(duration) {}
  float duration;
};

/// Like Seconds, but ignores the time scale.
struct RealSeconds {
  explicit RealSeconds(float duration) : duration(duration) {}
  float duration;
};

/// Waits until after the next frame's updates. To wait for what someone else does, wait on its event instead
/// (Raised, below).
struct NextFrame {
  explicit NextFrame() = default;
};

/// Waits until the frame has been drawn.
struct EndOfFrame {
  explicit EndOfFrame() = default;
};

/// Something a routine can wait on. It is asked at once, and then once a frame.
class Condition {
 public:
  virtual ~Condition() = default;
  virtual bool KeepWaiting() const = 0;
};

/// `co_await Raised(event)` waits for the next raise of a main-thread event. To wait for a state, wait on
/// what changes it: `while (!IsOpen()) co_await Raised(door.OnChange);`. It listens only while it waits.
template <class... Args>
class Raised final : public Condition {
 public:
  explicit Raised(Event<Args...>& event) {
    event.Subscribe(listener, [this](const Args&...) { isRaised = true; });
  }

  bool KeepWaiting() const override { return !isRaised; }

 private:
  Tracked listener;
  bool isRaised = false;
};

struct RoutineRun;

/// A coroutine that steps with the frames. It can await the waits above, a Condition, or another Routine,
/// which then runs to its end. Take parameters by value: references dangle after the first wait.
///
/// g++ 12 miscompiles a lambda or an aggregate written inside a `co_await` expression, so name it first.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

class Routine::promise_type {
  struct Pause {
    bool ready;
    bool await_ready() const { return ready; }
    void await_suspend(Frame) const {}
    void await_resume() const {}
  };

  struct Descend {
    Frame child;
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame parent) const;
    void await_resume() const;
  };

  struct Ascend {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    void await_resume() const noexcept {}
  };

 public:
  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() const { return {}; }
  Ascend final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { error = std::current_exception(); }

  Pause await_transform(Seconds wait);
  Pause await_transform(RealSeconds wait);
  Pause await_transform(NextFrame);
  Pause await_transform(EndOfFrame);
  Pause await_transform(const Condition& condition);
  Descend await_transform(const Routine& child) const { return {child.frame}; }

 private:
  friend class Scheduler;

  RoutineRun* run = nullptr;
  Frame parent;
  std::exception_ptr error;
};

/// Refers to a started routine. An empty one, or one whose routine has ended, does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;

  /// A routine that stops itself carries on to its next wait.
  void Stop();

 private:
  friend class Scheduler;

  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  std::weak_ptr<RoutineRun> run;
};

/// A routine that waits so much game time and then calls `action`.
Routine Delayed(float seconds, std::function<void()> action);

}  // namespace Engine
