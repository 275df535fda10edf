#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "engine/timing/ease.h"
#include "engine/timing/routine.h"

namespace Engine {

struct Timeline;

enum class LoopType { Restart, Yoyo };

/// Refers to an animation that plays by itself from the moment it is made. It dies with its target and
/// survives the target's deactivation. A routine can await it. An empty one, or one that has ended, does
/// nothing.
class Tween : public Condition {
 public:
  static constexpr int kForever = -1;

  /// Shows the animation at a share of its way.
  using Pose = std::function<void(float way)>;

  Tween() = default;

  /// `begin` is called when the animation starts, after any delay, so that it can note where it starts from.
  Tween(const Tracked& target, float seconds, std::function<Pose()> begin);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// 0 and 1 both play it once.
  Tween& SetLoops(int cycles, LoopType type = LoopType::Restart);
  /// Plays it in real time, whatever the time scale.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  /// Stops it where it is. No callback follows.
  void Kill();
  /// Jumps to its end and completes it. One that loops for ever plays on.
  void Complete();

  bool IsPlaying() const;
  bool KeepWaiting() const override { return IsPlaying(); }

 protected:
  explicit Tween(const Tracked& target);

 private:
  friend class Sequence;

  template <class Change>
  Tween& Edit(Change change);

  std::weak_ptr<Timeline> timeline;
};

/// Several tweens played as one, which dies with its own target. Each keeps its ease and its delay; loops,
/// callbacks and the time base are the sequence's.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Tracked& target) : Tween(target) {}

  /// Plays `tween` after everything so far.
  Sequence& Append(const Tween& tween);
  /// Plays `tween` together with the one appended last.
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
};

/// Moves a number or a vector from what `get` gives when the tween starts to `to`.
template <class T, class Get, class Set>
Tween TweenValue(const Tracked& target, Get get, Set set, T to, float seconds) {
  return Tween(target, seconds, [=]() -> Tween::Pose {
    return [from = T(get()), set, to](float way) { set(from * (1 - way) + to * way); };
  });
}

namespace Tweens {

void Kill(const Tracked& target);
void Complete(const Tracked& target);

/// The frame's step that moves every tween on.
void Advance();
void KillAll();

}  // namespace Tweens
}  // namespace Engine
