/*
 * Keeps a catalogue of scenes by name and swaps the running one for another. Load prepares and
 * swaps within the call. LoadAsync prepares as background work and leaves a pending load, which
 * ActivateLoaded swaps in once it is ready and allowed.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

struct Entry {
  Template scene;
  std::function<void()> prepare;
};

struct Catalogue {
  std::map<std::string, Entry> entries;
  std::string activeName;
  std::shared_ptr<SceneLoad> pending;
};

const Entry& FindEntry(const std::string& name) {
  const auto& entries = Shared<Catalogue>().entries;
  const auto found = entries.find(name);
  if (found == entries.end()) throw std::invalid_argument("There is no scene named " + name);
  return found->second;
}

void Replace(const Template& scene) {
  Shared<World>().UnloadScene();
  // Set before instantiating, so components that wake with the scene already read its name.
  Shared<Catalogue>().activeName = scene.Name();
  scene.Instantiate();
}

}  // namespace

SceneLoad::SceneLoad(Template scene, BackgroundWork preparation)
    : scene(std::move(scene)), preparation(std::move(preparation)) {}

float SceneLoad::Progress() const {
  if (activated) return 1;
  return preparation.IsDone() ? kLoaded : 0;
}

bool SceneLoad::TryActivate() {
  if (activated || !activationAllowed || !preparation.IsDone()) return false;
  // Set first, so each load is tried once, even if a step below fails. The two guards are
  // separate: after a failed preparation the scene is still replaced.
  activated = true;
  Log::Guard(scene.Name(), [this] { preparation.RethrowFailure(); });
  Log::Guard(scene.Name(), [this] { Replace(scene); });
  return true;
}

namespace Scenes {

void Register(Template scene, std::function<void()> prepare) {
  const std::string name = scene.Name();
  Shared<Catalogue>().entries[name] = {std::move(scene), std::move(prepare)};
}

std::shared_ptr<SceneLoad> LoadAsync(const std::string& name) {
  const Entry& entry = FindEntry(name);
  // Takes the place of a load still pending, which ActivateLoaded then no longer sees.
  return Shared<Catalogue>().pending =
             std::make_shared<SceneLoad>(entry.scene, BackgroundWork(entry.prepare));
}

void Load(const std::string& name) {
  const Entry& entry = FindEntry(name);
  // If this throws, the current scene is still untouched.
  if (entry.prepare) entry.prepare();
  Replace(entry.scene);
}

const std::string& ActiveName() {
  return Shared<Catalogue>().activeName;
}

void ActivateLoaded() {
  std::shared_ptr<SceneLoad>& pending = Shared<Catalogue>().pending;
  // The new scene may ask for another load while it wakes.
  const std::shared_ptr<SceneLoad> load = pending;
  // `pending` is cleared only if it is still this load, so one requested during activation is
  // kept.
  if (load && load->TryActivate() && pending == load) pending.reset();
}

}  // namespace Scenes
}  // namespace Engine
