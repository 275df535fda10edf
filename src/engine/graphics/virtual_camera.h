#pragma once

#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A point of view for the CameraBrain. Of those that are enabled, the one with the highest priority is live.
class VirtualCamera final : public Component {
 public:
  struct Settings {
    int priority = 0;
    float fieldOfView = 60;
    Ref<SceneObject> follow;  ///< It keeps its offset in this object's space. Without one it uses its own.
    Vec3 followOffset{0, 0, -10};
    Vec3 lookOffset{0};  ///< The point that it looks at, in the same space.
  };

  struct View {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 60;
  };

  explicit VirtualCamera(Settings settings) : settings(settings) {}

  int Priority() const { return settings.priority; }

  float FieldOfView() const { return settings.fieldOfView; }
  void SetFieldOfView(float degrees) { settings.fieldOfView = degrees; }

  Vec3 FollowOffset() const { return settings.followOffset; }
  void SetFollowOffset(Vec3 offset) { settings.followOffset = offset; }
  void SetLookOffset(Vec3 offset) { settings.lookOffset = offset; }

  View CurrentView() const {
    const SceneObject& anchor = settings.follow ? *settings.follow : Object();
    const Vec3 position = anchor.TransformPoint(settings.followOffset);
    return {position, LookRotation(anchor.TransformPoint(settings.lookOffset) - position),
            settings.fieldOfView};
  }

 private:
  void OnEnable() override { Roster<VirtualCamera>::Join(*this); }
  void OnDisable() override { Roster<VirtualCamera>::Leave(*this); }

  Settings settings;
};

}  // namespace Engine
