/*
 * Builds the Bullet objects that stand for colliders: Standing makes one from a single collider,
 * Falling one from all the colliders of a rigid body, joined in a compound around their centre of
 * mass. Both finish the object before they add it to the shared PhysicsWorld, and the destructor
 * takes it out again.
 */
#include "engine/physics/actor.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kFriction = 0.8f;  ///< Bullet multiplies the two parties' values.
constexpr float kLinearDamping = 0.02f;
constexpr float kAngularDamping = 0.2f;
constexpr float kRestingSpeed = 0.5f;  ///< Units a second.
constexpr float kRestingSpin = 0.06f;  ///< Radians a second at the least; a small body may spin faster.
// From this many parts on, the compound gets Bullet's own tree and PartGrid makes a grid.
// BuildCompound stores the bounds that PartGrid needs under the same condition, so the two tests
// must agree.
constexpr size_t kPartsWorthATree = 6;

btTransform Shift(const btVector3& offset) {
  return btTransform(btMatrix3x3::getIdentity(), offset);
}

btTransform WorldPoseOf(const SceneObject& object) {
  return ToBullet(object.Position(), object.Rotation());
}

btTransform PoseWithin(const SceneObject& object, const SceneObject& ancestor) {
  // The walk up the parents ends only here, so `object` must be `ancestor` or lie below it.
  if (&object == &ancestor) return btTransform::getIdentity();
  return PoseWithin(*object.Parent(), ancestor) * ToBullet(object.LocalPosition(), object.LocalRotation());
}

/// Takes each part for a filled box.
btVector3 CentreOfMass(std::span<const Actor::Part> parts) {
  btVector3 moment(0, 0, 0);
  float total = 0;
  for (const Actor::Part& part : parts) {
    const Bounds& bounds = part.shape->surface.GetBounds();
    // The least size gives a flat part some volume, so the total is above zero as long as there is
    // a part.
    const Vec3 size = glm::max(bounds.Size(), 0.01f);
    // Weighted by volume: a box of volume 2 centred at x 0 and one of volume 1 at x 3 balance at x
    // 1.
    moment += part.pose * ToBullet(bounds.Centre()) * (size.x * size.y * size.z);
    total += size.x * size.y * size.z;
  }
  return moment / total;
}

void BuildCompound(Actor& actor, float mass) {
  actor.centreOfMass = CentreOfMass(actor.parts);
  actor.compound =
      std::make_unique<btCompoundShape>(actor.parts.size() >= kPartsWorthATree, int(actor.parts.size()));
  for (Actor::Part& part : actor.parts) {
    // Bullet takes a body's origin for its centre of mass, so the parts move the other way: with
    // the centre at x 1, a part at x 3 goes to x 2. CentreOfMass must have read the old poses by
    // then.
    part.pose = Shift(-actor.centreOfMass) * part.pose;
    actor.compound->addChildShape(part.pose * Shift(ToBullet(part.shape->solidCentre)), part.shape->Solid());
  }

  btVector3 min;
  btVector3 max;
  btVector3 inertia;
  actor.compound->getAabb(btTransform::getIdentity(), min, max);
  actor.compound->calculateLocalInertia(mass, inertia);
  const btVector3 size = max - min;
  actor.thickness = size[size.minAxis()];

  if (actor.parts.size() >= kPartsWorthATree) {
    actor.partsMin = min;
    actor.partsMax = max;
  }

  actor.object.setCollisionShape(actor.compound.get());
  actor.object.setMassProps(mass, inertia);
  actor.object.setDamping(kLinearDamping, kAngularDamping);
  // At this spin, a point half the diagonal from the centre moves at kRestingSpeed. A diagonal of
  // 2 gives 0.5 radians a second, one of 10 gives 0.1, and very large bodies get kRestingSpin.
  actor.object.setSleepingThresholds(kRestingSpeed,
                                     std::max(kRestingSpin, 2 * kRestingSpeed / size.length()));
}

}  // namespace

std::unique_ptr<Actor> Actor::Standing(Collider& collider, Ref<RigidBody> body, bool solid) {
  auto actor = std::make_unique<Actor>();
  const btVector3 centre = ToBullet(collider.Shape()->solidCentre);
  actor->body = body;
  actor->party = body ? body->InstanceId() : collider.InstanceId();
  // The object's origin is at the solid's centre, and this pose undoes that shift, so the two
  // together give the collider's own pose.
  actor->parts.push_back({collider, collider.Shape(), Shift(-centre)});
  actor->object.setCollisionShape(collider.Shape()->Solid());
  actor->object.setWorldTransform(WorldPoseOf(collider.Object()) * Shift(centre));
  actor->object.setFriction(kFriction);
  Shared<PhysicsWorld>().Add(*actor, solid);
  return actor;
}

std::unique_ptr<Actor> Actor::Falling(RigidBody& body, std::span<Collider* const> colliders,
                                      const Actor* before, bool keepsPose) {
  auto actor = std::make_unique<Actor>();
  actor->body = body;
  actor->party = body.InstanceId();
  for (Collider* collider : colliders) {
    actor->parts.push_back({collider, collider->Shape(), PoseWithin(collider->Object(), body.Object())});
  }
  // Bullet takes a mass of zero for a body that can't move, hence the small minimum.
  BuildCompound(*actor, std::max(body.Mass(), 1e-3f));

  btTransform pose = actor->lastPose = WorldPoseOf(body.Object()) * Shift(actor->centreOfMass);
  if (before != nullptr) {
    // The scene object trails the simulation by part of a step, so the pose comes from the actor before.
    const btTransform shift = Shift(actor->centreOfMass - before->centreOfMass);
    if (keepsPose) {
      pose = before->object.getWorldTransform() * shift;
      actor->lastPose = before->lastPose * shift;
    }
    actor->object.setLinearVelocity(
        before->object.getVelocityInLocalPoint(pose.getBasis() * shift.getOrigin()));
    actor->object.setAngularVelocity(before->object.getAngularVelocity());
  }
  // Follows the mass and the velocities, because Bullet copies the velocities for interpolation
  // and updates the world inertia in this call.
  actor->object.setCenterOfMassTransform(pose);
  actor->object.setFriction(kFriction);
  Shared<PhysicsWorld>().Add(*actor, true);
  return actor;
}

// Null for an actor with few parts or without a compound, such as one from Standing. The grid is
// made at the first call, and call_once keeps threads that ask together from building it twice.
const QueryGrid<const Actor::Part>* Actor::PartGrid() const {
  if (parts.size() < kPartsWorthATree || !compound) return nullptr;
  // Rays and boxes find a part among many by their grid, as they find the actors by theirs.
  std::call_once(partGrid.made, [this] {
    auto grid = std::make_unique<QueryGrid<const Part>>();
    const btVector3 slack(kHullShortfall, kHullShortfall, kHullShortfall);
    grid->Cover(partsMin - slack, partsMax + slack);
    partGrid.places.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
      btVector3 low;
      btVector3 high;
      // Child i belongs to part i, since BuildCompound adds one child for each part in the same
      // order.
      compound->getChildShape(int(i))->getAabb(compound->getChildTransform(int(i)), low, high);
      grid->Put(parts[i], partGrid.places[i], low - slack, high + slack);
    }
    partGrid.grid = std::move(grid);
  });
  return partGrid.grid.get();
}

Actor::~Actor() {
  // Runs before the members are destroyed, so the shape still exists while the world lets go of
  // the object.
  Shared<PhysicsWorld>().Remove(*this);
}

}  // namespace Engine
