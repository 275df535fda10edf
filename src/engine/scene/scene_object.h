#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Engine {

/// A node of the scene: a name, a layer and a pose, with the components and children that it owns.
class SceneObject final : public Tracked {
 public:
  /// What stays as it was when an object gets a new parent.
  enum class Keep { WorldPose, LocalPose };

  /// A new, active object at the top of the scene.
  static SceneObject& Create(std::string name);

  /// A new, active child at this object's origin and on its layer.
  SceneObject& AddChild(std::string name);

  /// Destroys it, with its children, at the end of the frame. Until then it carries on.
  void Destroy();

  /// Lets an object at the top of the scene survive scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  int InstanceId() const { return instanceId; }

  int Layer() const { return layer; }
  void SetLayer(int newLayer) { layer = newLayer; }

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  /// Creates, enables or disables the components that this affects before it returns.
  void SetActive(bool isActive);

  // Hierarchy

  /// Null at the top of the scene.
  SceneObject* Parent() const { return parent != nullptr && parent->parent != nullptr ? parent : nullptr; }
  void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);

  /// Adding, moving or reordering a child invalidates the span.
  std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
  SceneObject& Child(size_t index) const { return *children.at(index); }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);

  /// The first descendant of that name, depth first, or null.
  SceneObject* FindDescendant(std::string_view descendantName) const;

  // Components

  /// On an active object, the component is created and enabled before this returns.
  template <class T, class... Args>
  T& Add(Args&&... arguments) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...)));
  }

  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  /// The first component that is a T, or null.
  template <class T>
  T* Find() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Like Find, but throws if there is none.
  template <class T>
  T& Get() const {
    T* match = Find<T>();
    if (match == nullptr) ThrowMissing(typeid(T));
    return *match;
  }

  /// Searches this object and then its descendants, depth first, active or not.
  template <class T>
  T* FindInChildren() const {
    T* match = Find<T>();
    for (size_t i = 0; match == nullptr && i < children.size(); ++i) match = children[i]->FindInChildren<T>();
    return match;
  }

  /// Searches this object and then its ancestors.
  template <class T>
  T* FindInParents() const {
    T* match = Find<T>();
    return match != nullptr || parent == nullptr ? match : parent->FindInParents<T>();
  }

  // Pose in the parent's space

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  // Pose in the world. Reading it may fill a cache, so it is for the main thread only.

  const Mat4& LocalToWorld() const;
  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);

  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  /// Zero if the object is scaled flat.
  Vec3 InverseTransformPoint(Vec3 world) const;

  /// From now on its components get OnMoved.
  void ReportMoves() { reportsMoves = true; }

 private:
  friend class Template;
  friend class World;

  SceneObject(std::string name, SceneObject* parent, int instanceId);

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void InvalidatePose();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::string name;
  SceneObject* parent;  ///< The world's hidden root for an object at the top.
  int instanceId;
  int layer = kDefaultLayer;

  bool active = true;
  bool activeInHierarchy = true;
  bool dormant = false;  ///< Being built or torn down: inactive, whatever `active` says.
  bool doomed = false;   ///< Its destroy callbacks have been run.
  bool persistent = false;
  bool reportsMoves = false;
  mutable bool poseIsStale = true;

  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  mutable Mat4 localToWorld{1};

  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
};

}  // namespace Engine
