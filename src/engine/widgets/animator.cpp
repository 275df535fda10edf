/*
 * Builds animations out of curves and timed events, and plays one at a time. Each update moves the
 * clock, poses all tracks, and then fires the events that have come due, so an event sees its
 * objects already posed.
 */
#include "engine/widgets/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/timing/time.h"

namespace Engine {

Animation& Animation::Move(SceneObject& object, Vec3 direction, Curve curve) {
  // Each pose is worked out from the rest position, so nothing adds up over frames or loops. The
  // bare reference relies on Drive, which ties the function to the object's life.
  return Drive(object, std::move(curve), [&object, direction, rest = object.LocalPosition()](float value) {
    object.SetLocalPosition(rest + direction * value);
  });
}

Animation& Animation::Turn(SceneObject& object, Vec3 degrees, Curve curve) {
  return Drive(object, std::move(curve), [&object, degrees, rest = object.LocalRotation()](float value) {
    object.SetLocalRotation(rest * FromEuler(degrees * value));
  });
}

Animation& Animation::Scale(SceneObject& object, Curve curve) {
  return Drive(object, std::move(curve),
               [&object, rest = object.LocalScale()](float value) { object.SetLocalScale(rest * value); });
}

Animation& Animation::Drive(const Tracked& target, Curve curve, std::function<void(float)> apply) {
  duration = std::max(duration, curve.EndTime());
  tracks.push_back({std::move(curve), WhileAlive(target, std::move(apply))});
  return *this;
}

Animation& Animation::At(float time, std::function<void()> event) {
  duration = std::max(duration, time);
  // Playback needs the cues sorted. Those of equal time keep the order they were added in: with
  // cues at 0.5 and 1, another at 0.5 goes between them.
  cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), {time, std::move(event)});
  return *this;
}

Animation& Animation::Loop() {
  loops = true;
  return *this;
}

void Animator::Play(const std::string& name) {
  const auto state = states.find(name);
  if (state == states.end()) {
    Log::Warning("{}: no animation named {}", Object().Name(), name);
    return;
  }
  // A map's elements stay where they are when others are added, so the pointer outlasts later
  // calls of AddState.
  current = &state->second;
  time = 0;
  nextCue = 0;
  // Only the pose shows now; an event at time 0 waits for the next update.
  Pose();
}

void Animator::OnUpdate() {
  if (current == nullptr) return;
  time += Time::Delta();
  Pose();

  // An event may call Play, so nothing of the state is held across one.
  while (nextCue < current->cues.size() && current->cues[nextCue].time <= time) {
    // The index moves on before the call, so finding 0 afterwards means that the event called
    // Play. The new state then starts with the next update.
    current->cues[nextCue++].event();
    if (nextCue == 0) return;
  }

  if (time < current->duration) return;
  if (current->loops && current->duration > 0) {
    // At 1.3 s of a 1 s loop, it goes on from 0.3. Events up to there fire with the next update.
    time = std::fmod(time, current->duration);
    nextCue = 0;
    Pose();
  } else {
    current = nullptr;
  }
}

void Animator::Pose() const {
  for (const Animation::Track& track : current->tracks) track.apply(track.curve.Evaluate(time));
}

}  // namespace Engine
