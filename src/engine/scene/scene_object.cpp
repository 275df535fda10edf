/*
 * Keeps the scene as a tree in which each object owns its components and children, and passes two
 * things down it: pose and activity. A pose change only marks the cached matrices of the branch
 * stale; the next read rebuilds them, parent first. A change of activity sets the flags of the
 * whole branch, then lets the affected components follow. The world's root is the parent of top
 * objects, but Parent() hides it, so their local pose counts as their world pose.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/base/shared.h"
#include "engine/base/type_name.h"
#include "engine/scene/world.h"

namespace Engine {

SceneObject::SceneObject(std::string name, SceneObject* parent, int instanceId)
    : name(std::move(name)), parent(parent), instanceId(instanceId) {
  if (parent == nullptr) return;
  layer = parent->layer;
  // Under an inactive parent the new object starts inactive, and components attached to it wait
  // for their OnCreate.
  activeInHierarchy = parent->activeInHierarchy;
}

SceneObject& SceneObject::Create(std::string name) {
  return Shared<World>().Root().AddChild(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string childName) {
  return *children.emplace_back(new SceneObject(std::move(childName), this, Shared<World>().NewInstanceId()));
}

void SceneObject::Destroy() {
  Shared<World>().DestroyLater(*this);
}

void SceneObject::KeepAcrossScenes() {
  assert(Parent() == nullptr && "a child goes wherever its parent goes");
  persistent = true;
}

void SceneObject::SetActive(bool isActive) {
  active = isActive;
  RefreshActivity();
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (newParent == nullptr) newParent = &Shared<World>().Root();
  if (newParent == parent || doomed) return;

  // Both are read before the move, while the old parent still defines them.
  const Mat4 world = LocalToWorld();
  const Quat rotation = Rotation();
  // Detach looks the object up in its old parent's list, so `parent` may change only after it.
  newParent->children.push_back(Detach());
  parent = newParent;
  InvalidatePose();

  if (keep == Keep::WorldPose) {
    SetPose(world[3], rotation);
    for (int axis = 0; axis < 3; ++axis) {
      const float parentScale = glm::length(Vec3(parent->LocalToWorld()[axis]));
      // A world scale of 6 under a parent scaled by 2 becomes a local 3. Where the parent is flat,
      // the local scale stays as it was.
      if (parentScale > 0) localScale[axis] = glm::length(Vec3(world[axis])) / parentScale;
    }
    InvalidatePose();
  }
  // Comes last, so callbacks that this wakes find the object already in place.
  RefreshActivity();
}

size_t SceneObject::SiblingIndex() const {
  const auto& siblings = parent->children;
  return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

// The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C. An index
// past the end puts it last.
void SceneObject::SetSiblingIndex(size_t index) {
  std::unique_ptr<SceneObject> self = Detach();
  auto& siblings = parent->children;
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
  for (const auto& child : children) {
    if (child->name == descendantName) return child.get();
    if (SceneObject* match = child->FindDescendant(descendantName)) return match;
  }
  return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position) {
  localPosition = position;
  InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  localRotation = rotation;
  InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  localScale = scale;
  InvalidatePose();
}

const Mat4& SceneObject::LocalToWorld() const {
  if (poseIsStale) {
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns makes the scale apply before the rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    localToWorld = Parent() != nullptr ? parent->LocalToWorld() * local : local;
    poseIsStale = false;
  }
  return localToWorld;
}

Quat SceneObject::Rotation() const {
  return Parent() != nullptr ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() != nullptr ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation back
  // out.
  SetLocalRotation(Parent() != nullptr ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  const glm::mat3 axes(LocalToWorld());
  return glm::determinant(axes) != 0 ? glm::inverse(axes) * (world - Position()) : Vec3(0);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  // The object and id must be set before FollowObject, which may run OnCreate and OnEnable at
  // once.
  added.object = this;
  added.instanceId = Shared<World>().NewInstanceId();
  added.FollowObject();
  return added;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void SceneObject::RefreshActivity() {
  // All flags change before any callback runs, so that each sees the whole branch in its new state.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  // Waking goes by execution order: 0, -5, 0 runs the second component first, and the equal ones
  // keep their tree order, parents before children. Going to sleep uses the tree order alone.
  if (activeInHierarchy) {
    std::ranges::stable_sort(affected, {}, [](const Component* c) { return c->ExecutionOrder(); });
  }
  for (Component* component : affected) component->FollowObject();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool now = active && !dormant && parent->activeInHierarchy;
  // A child that was switched off itself stays inactive when its parent wakes, and nothing below
  // it needs a visit.
  if (now == activeInHierarchy) return;
  activeInHierarchy = now;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->SpreadActivity(affected);
}

// Relies on LocalToWorld refreshing the parent before the object: a fresh object never sits below
// a stale parent that would stop this walk.
void SceneObject::InvalidatePose() {
  // Below a stale object everything is stale already.
  if (poseIsStale) return;
  poseIsStale = true;
  if (reportsMoves) {
    for (const auto& component : components) component->OnMoved();
  }
  for (const auto& child : children) child->InvalidatePose();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(name + " has no " + TypeName(type));
}

}  // namespace Engine
