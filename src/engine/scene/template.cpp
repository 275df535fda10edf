/*
 * Gives each template its own id and builds objects from its recipe, keeping the new root dormant
 * while the builder runs and refreshing its activity once the tree is whole.
 */
#include "engine/scene/template.h"

#include <atomic>
#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Negative, to stay clear of the ids of objects and components.
int NewTemplateId() {
  static std::atomic<int> last = 0;
  return --last;
}

}  // namespace

Template::Template(std::string name, Builder build)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build), NewTemplateId()})) {}

SceneObject& Template::Instantiate(SceneObject* parent) const {
  if (!recipe) throw std::logic_error("An empty template can't be instantiated");

  SceneObject& root = parent != nullptr ? parent->AddChild(Name()) : SceneObject::Create(Name());
  root.dormant = true;
  root.RefreshActivity();
  try {
    recipe->build(root);
  } catch (...) {
    // The root is still dormant here, so a half-built copy goes without having been woken.
    root.Destroy();
    throw;
  }
  root.dormant = false;
  root.RefreshActivity();
  return root;
}

}  // namespace Engine
