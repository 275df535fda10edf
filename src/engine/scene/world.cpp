/*
 * Keeps the components that take part in a frame in one list per phase and walks those lists to
 * make the callbacks. A component enters the update lists through RunFirstFrames, and remembers
 * its index in each so that it can leave by blanking its slot, even during a walk. Destruction is
 * put off: condemned objects gather until FinishDestruction puts them to sleep, calls their
 * components and only then detaches them.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/base/log.h"

namespace Engine {
namespace {

void CollectEnabled(const SceneObject& object, std::vector<Component*>& found) {
  for (const auto& component : object.Components()) {
    if (component->IsEnabled()) found.push_back(component.get());
  }
  for (const auto& child : object.Children()) CollectEnabled(*child, found);
}

}  // namespace

World::World() : root("World", nullptr, 0) {}

void World::RunFirstFrames() {
  // A first frame may wake more components; they join the end of the list.
  std::vector<Component*>& waiting = lists[Component::kFirstFrame];
  // Goes by index, since a callback that adds to the list may move its storage and invalidate
  // iterators.
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component* component = waiting[i];
    if (component == nullptr) continue;
    Unlist(*component, Component::kFirstFrame);
    List(*component, Component::kUpdate);
    List(*component, Component::kLateUpdate);
    // One that is listed again later returns to the updates without a second OnFirstFrame.
    if (!std::exchange(component->hadFirstFrame, true)) component->Call(&Component::OnFirstFrame);
  }
  waiting.clear();
}

void World::AnnouncePause(bool paused) {
  for (Component* component : EnabledComponents()) {
    Log::Guard(component->Object().Name(), [&] { component->OnPause(paused); });
  }
}

void World::AnnounceQuit() {
  for (Component* component : EnabledComponents()) component->Call(&Component::OnQuit);
}

void World::FinishDestruction() {
  // The callbacks may condemn more objects. Nothing is freed until all of them have run.
  for (size_t i = 0; i < condemned.size(); ++i) {
    SceneObject* object = condemned[i].Get();
    // Doomed already when an ancestor was handled earlier in this loop, which also gathered this
    // object's components.
    if (object == nullptr || object->doomed) continue;
    object->dormant = true;
    object->RefreshActivity();

    std::vector<Component*> created;
    Doom(*object, created);
    for (Component* component : created) component->Call(&Component::OnDestroy);
  }
  for (const Ref<SceneObject>& object : std::exchange(condemned, {})) {
    // Empty if detaching an ancestor has freed it already.
    if (object) object->Detach();
  }
}

void World::UnloadScene() {
  for (const auto& object : root.children) {
    if (!object->persistent) object->Destroy();
  }
  FinishDestruction();
}

void World::DestroyEverything() {
  // The scene goes first: its destroy callbacks may still need what is kept across scenes.
  UnloadScene();
  // Destroy callbacks may add new objects to the root, so this goes on until none is left.
  while (!root.children.empty()) {
    for (const auto& object : root.children) object->Destroy();
    FinishDestruction();
  }
}

void World::List(Component& component, Component::Phase phase) {
  component.listIndex[phase] = int(lists[phase].size());
  lists[phase].push_back(&component);
}

void World::Unlist(Component& component, Component::Phase phase) {
  const int index = std::exchange(component.listIndex[phase], Component::kNotListed);
  if (index != Component::kNotListed) lists[phase][index] = nullptr;
}

void World::Run(Component::Phase phase, void (Component::*callback)()) {
  // Only RunFirstFrames adds to these lists, so a callback can't make this one grow.
  std::vector<Component*>& list = lists[phase];
  for (Component* component : list) {
    if (component != nullptr) component->Call(callback);
  }
  if (std::erase(list, nullptr) == 0) return;
  // Erasing moves later entries down: of A, null, C, the last goes from index 2 to 1, and Unlist
  // must find it there.
  for (size_t i = 0; i < list.size(); ++i) list[i]->listIndex[phase] = int(i);
}

std::vector<Component*> World::EnabledComponents() {
  std::vector<Component*> found;
  CollectEnabled(root, found);
  return found;
}

void World::Doom(SceneObject& object, std::vector<Component*>& created) {
  if (std::exchange(object.doomed, true)) return;
  for (const auto& component : object.components) {
    if (component->created) created.push_back(component.get());
  }
  for (const auto& child : object.children) Doom(*child, created);
}

}  // namespace Engine
