#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/resources/background_work.h"
#include "engine/scene/template.h"

namespace Engine {

/// One request to replace the scene.
class SceneLoad {
 public:
  /// The progress of a scene that is loaded and only waits to be activated.
  static constexpr float kLoaded = 0.9f;

  SceneLoad(Template scene, BackgroundWork preparation);

  /// 0 while loading, then kLoaded, and 1 once the scene is the active one.
  float Progress() const;

  /// Allowed unless said otherwise. The scene takes over at the start of the next frame that finds it loaded.
  void SetActivationAllowed(bool allowed) { activationAllowed = allowed; }

  /// Replaces the current scene if it is time to. Returns whether it did.
  bool TryActivate();

 private:
  Template scene;
  BackgroundWork preparation;
  bool activationAllowed = true;
  bool activated = false;
};

/// The scenes of the application, by name. A scene is a template, and only one is active.
namespace Scenes {

/// `prepare` runs off the main thread at every load, to fetch the resources that the builder will ask for.
void Register(Template scene, std::function<void()> prepare = {});

/// Starts a load, in place of any that hasn't been activated. Throws if there is no such scene.
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

/// Replaces the scene before it returns. For the first scene: never call it from inside a frame.
void Load(const std::string& name);

/// Empty before the first scene.
const std::string& ActiveName();

/// The frame's step that lets a finished load take over.
void ActivateLoaded();

}  // namespace Scenes
}  // namespace Engine
