/*
 * Keeps a body's settings apart from its presence in the simulation, an Actor that is built anew
 * when something changes. Setters for the settings and scene events mark the body, which notes
 * itself with the PhysicsWorld once until Sync has run and replaced `falling`. Velocities, forces
 * and the sleep query go through Current, which has the world sync first. Without an actor, reads
 * give zero or false and writes are dropped.
 */
#include "engine/physics/rigid_body.h"

#include <utility>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Leaves out those of other bodies further down.
void CollectColliders(const SceneObject& object, std::vector<Collider*>& found) {
  for (const auto& component : object.Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider != nullptr && collider->IsEnabled()) found.push_back(collider);
  }
  for (const auto& child : object.Children()) {
    // The test is made on children only, so the object that the walk starts from may hold a body
    // itself.
    if (child->Find<RigidBody>() == nullptr) CollectColliders(*child, found);
  }
}

std::vector<Collider*> CollidersOf(const RigidBody& body) {
  std::vector<Collider*> colliders;
  CollectColliders(body.Object(), colliders);
  return colliders;
}

}  // namespace

RigidBody::RigidBody() = default;
RigidBody::RigidBody(Settings settings) : settings(settings) {}
RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float mass) {
  settings.mass = mass;
  if (IsEnabled()) MarkChanged();
}

void RigidBody::SetKinematic(bool kinematic) {
  // The setting is stored even while disabled, as OnEnable marks the body later. Setting the same
  // value again costs no rebuild.
  if (std::exchange(settings.kinematic, kinematic) == kinematic || !IsEnabled()) return;
  MarkChanged();
  for (Collider* collider : CollidersOf(*this)) collider->MarkChanged();
}

Vec3 RigidBody::Velocity() const {
  return Current() != nullptr ? FromBullet(falling->object.getLinearVelocity()) : Vec3(0);
}

Vec3 RigidBody::AngularVelocity() const {
  return Current() != nullptr ? FromBullet(falling->object.getAngularVelocity()) : Vec3(0);
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (Current() != nullptr) falling->Awake().setLinearVelocity(ToBullet(velocity));
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (Current() != nullptr) falling->Awake().setAngularVelocity(ToBullet(velocity));
}

void RigidBody::AddForce(Vec3 force) {
  if (Current() != nullptr) falling->Awake().applyCentralForce(ToBullet(force));
}

void RigidBody::AddTorque(Vec3 torque) {
  if (Current() != nullptr) falling->Awake().applyTorque(ToBullet(torque));
}

void RigidBody::WakeUp() {
  // Its time at rest still counts. A change next to a body wakes it fully, without being asked.
  if (falling && !falling->object.isActive()) falling->object.forceActivationState(ACTIVE_TAG);
}

bool RigidBody::IsSleeping() const {
  return Current() != nullptr && !falling->object.isActive();
}

void RigidBody::OnCreate() {
  Object().ReportMoves();
  for (Collider* collider : CollidersOf(*this)) collider->MarkChanged();
}

void RigidBody::OnDisable() {
  falling.reset();
}

void RigidBody::OnMoved() {
  // Moves made while the world itself poses objects are no teleports: counting them would have the
  // actor rebuilt.
  if (!falling || Shared<PhysicsWorld>().IsPosingObjects()) return;
  teleported = true;
  MarkChanged();
}

void RigidBody::MarkChanged() {
  if (!std::exchange(changed, true)) Shared<PhysicsWorld>().NoteChange(*this);
}

void RigidBody::Sync() {
  changed = false;
  // The old actor lives until this call ends, as Falling is handed it below. On an early return it
  // goes and none takes its place.
  const std::unique_ptr<Actor> before = std::move(falling);
  // Cleared even if no actor is built, so that an old teleport can't affect a later rebuild.
  const bool keepsPose = !std::exchange(teleported, false);
  if (!IsEnabled() || settings.kinematic) return;

  std::vector<Collider*> colliders = CollidersOf(*this);
  std::erase_if(colliders, [](const Collider* collider) { return !collider->IsConvex(); });
  if (!colliders.empty()) falling = Actor::Falling(*this, colliders, before.get(), keepsPose);
}

Actor* RigidBody::Current() const {
  Shared<PhysicsWorld>().Sync();
  return falling.get();
}

}  // namespace Engine
