/*
 * Changes are only noted at first, and Sync later replaces the collider's presence in the world.
 * It ends with an actor of its own, or none where a falling body carries it.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Collider::Collider(CollisionData shape, Role role) : shape(std::move(shape)), role(role) {}

// Defined here since the header only declares Actor, which must be complete to be deleted.
Collider::~Collider() = default;

void Collider::SetShape(CollisionData newShape) {
  shape = std::move(newShape);
  // While disabled, nothing needs noting: OnEnable marks it.
  if (IsEnabled()) MarkChanged();
}

bool Collider::IsConvex() const {
  return shape && shape->convex;
}

void Collider::OnCreate() {
  Object().ReportMoves();
}

void Collider::OnDisable() {
  // At once, because it may be freed before the world next looks.
  standing.reset();
  if (body && !body->IsKinematic()) body->MarkChanged();
}

void Collider::OnMoved() {
  // A falling body carries its colliders along.
  if (standing) MarkChanged();
}

void Collider::MarkChanged() {
  // However many changes come before the next Sync, the world is told once.
  if (!std::exchange(changed, true)) Shared<PhysicsWorld>().NoteChange(*this);
}

void Collider::Sync() {
  changed = false;
  standing.reset();
  if (!IsEnabled()) return;

  body = Object().FindInParents<RigidBody>();
  // Under a kinematic body each collider still gets its own actor.
  if (body && !body->IsKinematic()) {
    body->MarkChanged();
  } else if (shape) {
    standing = Actor::Standing(*this, body, role == Role::Solid);
  }
}

}  // namespace Engine
