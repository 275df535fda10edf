#pragma once

#include <array>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Owns every scene object and hands out the callbacks of a frame. Reached through Shared<World>().
class World {
 public:
  World();

  /// The parent of the objects at the top of the scene. It is no part of the scene itself.
  SceneObject& Root() { return root; }

  void RunFirstFrames();
  void RunUpdates() { Run(Component::kUpdate, &Component::OnUpdate); }
  void RunLateUpdates() { Run(Component::kLateUpdate, &Component::OnLateUpdate); }
  void AnnouncePause(bool paused);
  void AnnounceQuit();

  /// Carries out every Destroy asked for so far. Never call it from inside a callback.
  void FinishDestruction();

  /// Destroys everything that isn't kept across scenes.
  void UnloadScene();
  void DestroyEverything();

 private:
  friend class Component;
  friend class SceneObject;

  int NewInstanceId() { return ++lastInstanceId; }
  void DestroyLater(SceneObject& object) { condemned.emplace_back(object); }

  void List(Component& component, Component::Phase phase);
  void Unlist(Component& component, Component::Phase phase);
  void Run(Component::Phase phase, void (Component::*callback)());
  std::vector<Component*> EnabledComponents();
  static void Doom(SceneObject& object, std::vector<Component*>& created);

  SceneObject root;
  int lastInstanceId = 0;
  std::array<std::vector<Component*>, Component::kPhaseCount> lists;  ///< Null where one has left.
  std::vector<Ref<SceneObject>> condemned;
};

}  // namespace Engine
