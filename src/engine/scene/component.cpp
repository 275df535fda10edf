/*
 * Turns an object's activity into the callbacks of a component. SceneObject calls FollowObject
 * when a component is attached or its object's activity flips; that creates the component once,
 * then enables or disables it and updates the world's frame lists. Routines are tied to the same
 * switch and stop on deactivation.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/timing/scheduler.h"

namespace Engine {

Component::~Component() = default;

RoutineHandle Component::Start(Routine routine) {
  if (!object->IsActiveInHierarchy()) {
    Log::Error("{}: a routine can't start on an inactive object", object->Name());
    return {};
  }
  // Drops finished handles, so the list doesn't grow with every routine ever started.
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });

  // Listed before it runs, because its first step may already deactivate the object.
  RoutineHandle handle = Shared<Scheduler>().Add(std::move(routine), Lifetime(), object->Name());
  routines.push_back(handle);
  Scheduler::Resume(handle);
  return handle;
}

void Component::StopAllRoutines() {
  for (RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

void Component::CallAfter(float seconds, std::function<void()> action) {
  Start(Delayed(seconds, std::move(action)));
}

void Component::OnUpdate() {
  // This default takes the component off the list the first time it runs.
  Shared<World>().Unlist(*this, kUpdate);
}

void Component::OnLateUpdate() {
  Shared<World>().Unlist(*this, kLateUpdate);
}

void Component::FollowObject() {
  if (object->IsActiveInHierarchy() && !created) {
    created = true;
    Call(&Component::OnCreate);
  }

  // Read again, because OnCreate may have deactivated the object.
  const bool active = object->IsActiveInHierarchy();
  if (!active) StopAllRoutines();
  if (active == enabled) return;

  // Set before the callbacks, so a nested call in the same state returns above.
  enabled = active;
  World& world = Shared<World>();
  if (enabled) {
    world.List(*this, kFirstFrame);
    Call(&Component::OnEnable);
  } else {
    for (const Phase phase : {kFirstFrame, kUpdate, kLateUpdate}) world.Unlist(*this, phase);
    Call(&Component::OnDisable);
  }
}

void Component::Call(void (Component::*callback)()) {
  Log::Guard(object->Name(), [&] { (this->*callback)(); });
}

}  // namespace Engine
