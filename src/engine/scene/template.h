#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class SceneObject;

/// A recipe for an object and everything under it. Cheap to copy, and safe to make on any thread.
class Template {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  /// No template.
  Template() = default;
  Template(std::string name, Builder build);

  /// Builds a copy whole and only then wakes it, unless the builder left it inactive. The builder's pose for
  /// the root is local to `parent`. Without a parent it goes at the top of the scene.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

  const std::string& Name() const { return recipe->name; }

  /// The same for all copies of one template, and for no other.
  int InstanceId() const { return recipe->instanceId; }

  explicit operator bool() const { return recipe != nullptr; }

 private:
  struct Recipe {
    std::string name;
    Builder build;
    int instanceId;
  };

  std::shared_ptr<const Recipe> recipe;
};

}  // namespace Engine
