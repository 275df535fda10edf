#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/timing/routine.h"

namespace Engine {

class SceneObject;

/// A piece of behaviour on a scene object. The constructor only stores its arguments; the work starts in the
/// callbacks. An exception in a callback is logged with the object's name and ends that callback alone.
class Component : public Tracked {
 public:
  virtual ~Component();

  /// Not yet known in the constructor.
  SceneObject& Object() const { return *object; }

  int InstanceId() const { return instanceId; }

  /// True from just before OnEnable until just before OnDisable.
  bool IsEnabled() const { return enabled; }

  /// Runs `routine` up to its first wait. It stops when the object is deactivated or destroyed.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines();

  /// Calls `action` on a later frame, after so much game time, unless the object is deactivated first.
  void CallAfter(float seconds, std::function<void()> action);

 protected:
  /// Among components that wake together, lower numbers go first.
  virtual int ExecutionOrder() const { return 0; }

  /// Once, inside the call that first makes the object active in the hierarchy.
  virtual void OnCreate() {}
  /// After OnCreate, and whenever the object becomes active again.
  virtual void OnEnable() {}
  /// Once, after everything that woke with it was created, and before its first OnUpdate.
  virtual void OnFirstFrame() {}
  /// Every frame. A component that doesn't override these two costs a frame nothing.
  virtual void OnUpdate();
  virtual void OnLateUpdate();
  virtual void OnDisable() {}
  /// Only if it was created. Everything that is being destroyed with it can still be reached.
  virtual void OnDestroy() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  /// The object's world pose has changed. Comes once until that pose is next read, in the middle of the
  /// change: only make a note of it. Needs SceneObject::ReportMoves.
  virtual void OnMoved() {}

 private:
  friend class SceneObject;
  friend class World;

  /// The lists of the world that a component can be waiting in.
  enum Phase { kFirstFrame, kUpdate, kLateUpdate, kPhaseCount };
  static constexpr int kNotListed = -1;

  /// Brings the lifecycle in line with whether the object is active.
  void FollowObject();
  void Call(void (Component::*callback)());

  SceneObject* object = nullptr;
  int instanceId = 0;
  bool created = false;
  bool enabled = false;
  bool hadFirstFrame = false;
  std::array<int, kPhaseCount> listIndex{kNotListed, kNotListed, kNotListed};
  std::vector<RoutineHandle> routines;
};

}  // namespace Engine
