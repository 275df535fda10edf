#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/widgets/curve.h"

namespace Engine {

/// Curves that drive objects, and events, on one clock in seconds. It lasts until its last key or event.
class Animation {
 public:
  /// Moves the object by `direction` times the curve, from the local position that it has now.
  Animation& Move(SceneObject& object, Vec3 direction, Curve curve);
  /// Turns it by so many degrees times the curve, from the local rotation that it has now.
  Animation& Turn(SceneObject& object, Vec3 degrees, Curve curve);
  /// Multiplies the local scale that it has now by the curve.
  Animation& Scale(SceneObject& object, Curve curve);
  /// Hands the curve's value to `apply`, for as long as `target` exists.
  Animation& Drive(const Tracked& target, Curve curve, std::function<void(float)> apply);

  Animation& At(float time, std::function<void()> event);
  Animation& Loop();

 private:
  friend class Animator;

  struct Track {
    Curve curve;
    std::function<void(float)> apply;
  };

  struct Cue {
    float time;
    std::function<void()> event;
  };

  std::vector<Track> tracks;
  std::vector<Cue> cues;  ///< In order of time.
  float duration = 0;
  bool loops = false;
};

/// Plays one of its named animations at a time, on game time, while its object is active. It serves widgets
/// and plain objects alike.
class Animator final : public Component {
 public:
  /// A new, empty animation to fill in.
  Animation& AddState(const std::string& name) { return states[name]; }

  /// Starts a state from its beginning, whose pose shows at once. An unknown name logs a warning.
  void Play(const std::string& name);

  bool IsPlaying() const { return current != nullptr; }

 private:
  void OnUpdate() override;
  void Pose() const;

  std::map<std::string, Animation> states;
  const Animation* current = nullptr;
  float time = 0;
  size_t nextCue = 0;
};

}  // namespace Engine
