#pragma once

#include <functional>
#include <memory>

#include "engine/timing/routine.h"

namespace Engine {

/// Something that is being done on the loading thread. A routine can await it. It turns done only between two
/// frames, so a frame sees one answer throughout.
class BackgroundWork : public Condition {
 public:
  /// Queues `work`, which must leave the scene alone. An empty one is done at once.
  explicit BackgroundWork(std::function<void()> work);

  bool IsDone() const;
  bool KeepWaiting() const override { return !IsDone(); }

  /// Throws what the finished work threw, if anything.
  void RethrowFailure() const;

  /// The frame's step that marks finished work as done. With `wait`, it first lets all queued work finish.
  static void Collect(bool wait);

  struct State;

 private:
  std::shared_ptr<State> state;
};

}  // namespace Engine
