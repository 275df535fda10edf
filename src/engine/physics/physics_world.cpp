/*
 * Runs the Bullet world in fixed steps and carries the results to the query grid and the scene's
 * objects. A frame's time is added to a remainder, whole steps are taken out of it, and what is
 * left sets how far the shown poses are blended between the last two. Noted changes are applied
 * before a step and again before posing, as both work on the actors in the world. An added actor
 * has a box in the broadphase, from which its box in the query grid is taken, and one that falls
 * is also in `falling`, which the loops of a step walk.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/physics/surface_contact.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kTopSpeed =
    40;  ///< Units a second. A crushed piece would otherwise be shot out of the world.
constexpr float kSecondsToSleep = 0.4f;
constexpr float kThinnestWall = 0.2f;
// At 50 steps a second this is 0.1 seconds: a frame of 0.3 seconds moves the world on by 0.1 at
// most and the rest is dropped, so that slow frames do not call for ever more steps.
constexpr int kMostStepsPerFrame = 5;
constexpr int kSolverIterations = 6;

constexpr int kStandingGroup = btBroadphaseProxy::StaticFilter;
constexpr int kFallingGroup = btBroadphaseProxy::DefaultFilter;

// Keeps the state from before the step: UndoTunnelling and PoseObjects both measure from
// `lastPose`. The speed is capped first, so `lastVelocity` holds the capped value, which is at
// most 0.8 units in one step.
void BeginStep(Actor& actor) {
  btVector3 velocity = actor.object.getLinearVelocity();
  if (velocity.length2() > kTopSpeed * kTopSpeed) velocity *= kTopSpeed / velocity.length();
  actor.object.setLinearVelocity(velocity);
  actor.lastVelocity = velocity;
  actor.lastSpin = actor.object.getAngularVelocity();
  actor.lastPose = actor.object.getWorldTransform();
}

/// A thin body can cross a wall within one step. Put back in front of it, it meets the wall in the next.
void UndoTunnelling(Actor& actor) {
  const Vec3 from = FromBullet(actor.lastPose.getOrigin());
  const Vec3 way = FromBullet(actor.object.getWorldTransform().getOrigin()) - from;
  const float distance = glm::length(way);
  // The centre of a body of several parts may lie in the air, and pass a wall rightly.
  if (distance < (actor.parts.size() == 1 ? 0.01f : actor.thickness / 2)) return;

  // An actor that was added as not solid has a mask of 0 and lets bodies through, so it does not
  // count as a wall.
  const auto isWall = [](const Actor& other) {
    return !other.IsFalling() && other.object.getBroadphaseHandle()->m_collisionFilterMask != 0;
  };
  if (const auto hit = CastRay({from, way / distance}, distance, kAllLayers, isWall)) {
    // A body 0.1 thick is put 0.04 in front of the surface, and one of 0.2 or more 0.08. Its
    // rotation and velocity stay as they are.
    actor.object.getWorldTransform().setOrigin(
        ToBullet(hit->point + hit->normal * (std::min(actor.thickness, kThinnestWall) * 0.4f)));
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  // Bullet looks up the algorithm by the ordered pair of shape types, so both orders are
  // registered, and the flag tells them apart.
  for (const int convex : {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
    dispatcher.registerCollisionCreateFunc(convex, FAST_CONCAVE_MESH_PROXYTYPE, &SurfaceContacts(false));
    dispatcher.registerCollisionCreateFunc(FAST_CONCAVE_MESH_PROXYTYPE, convex, &SurfaceContacts(true));
  }
  // This is a global of Bullet's, shared by all its worlds in the process.
  gDeactivationTime = kSecondsToSleep;
  world.setGravity({0, -kGravity, 0});
  // Bullet then leaves the boxes of inactive objects as they are during a step.
  world.setForceUpdateAllAabbs(false);
  world.getSolverInfo().m_numIterations = kSolverIterations;
  // Without it, a hull that encloses a standing wall is thrown out instead of eased out.
  world.getSolverInfo().m_splitImpulse = 1;
}

// Bodies come after colliders, so a body noted while a collider syncs is still handled in this
// call. Within a loop nothing may note a change of the same kind, as that could move the vector
// being walked.
void PhysicsWorld::Sync() {
  for (const Ref<Collider>& collider : changedColliders) {
    if (collider) collider->Sync();
  }
  changedColliders.clear();
  for (const Ref<RigidBody>& body : changedBodies) {
    if (body) body->Sync();
  }
  changedBodies.clear();
}

// The world, `falling` and the query grid keep the actor's address, so it must not move until
// Remove. Two objects meet if each one's mask holds the other's group: falling ones meet both
// groups, solid standing ones meet falling ones, and the rest meet nothing.
void PhysicsWorld::Add(Actor& actor, bool solid) {
  actor.object.setUserPointer(&actor);
  if (actor.IsFalling()) {
    world.addRigidBody(&actor.object, kFallingGroup, kFallingGroup | kStandingGroup);
    falling.push_back(&actor);
  } else {
    actor.object.setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&actor.object, kStandingGroup, solid ? kFallingGroup : 0);
  }
  // This comes last because it reads the broadphase box, which exists once the object is in the
  // world.
  EnterInQueries(actor);
}

// The neighbours are woken first, while the actor still has its broadphase box.
void PhysicsWorld::Remove(Actor& actor) {
  WakeAround(actor);
  queries.Take(actor, actor.place);
  if (actor.IsFalling()) {
    world.removeRigidBody(&actor.object);
    std::erase(falling, &actor);
  } else {
    // The dynamics world's own version would see a rigid body and remove it as one, but this
    // object was added as a plain collision object.
    world.btCollisionWorld::removeCollisionObject(&actor.object);
  }
}

// With 0.01 seconds left over, a frame of 0.035 makes 0.045: two steps of 0.02, and 0.005 left,
// which is a share of 0.25.
void PhysicsWorld::Advance(float seconds) {
  unspentSeconds = std::min(unspentSeconds + seconds, kMostStepsPerFrame * Physics::kStepSeconds);
  for (; unspentSeconds >= Physics::kStepSeconds; unspentSeconds -= Physics::kStepSeconds) Step();
  Sync();
  PoseObjects(unspentSeconds / Physics::kStepSeconds);
}

void PhysicsWorld::Step() {
  Sync();
  if (!falling.empty()) {
    for (Actor* actor : falling) BeginStep(*actor);
    // With 0 substeps Bullet takes one step of just this length, and keeps no clock of its own.
    world.stepSimulation(Physics::kStepSeconds, 0);
    for (Actor* actor : falling) {
      UndoTunnelling(*actor);
      // Bullet worked out the boxes before it moved the bodies, and UndoTunnelling may have moved
      // them again.
      if (actor->object.isActive()) world.updateSingleAabb(&actor->object);
    }
    for (Actor* actor : falling) EnterInQueries(*actor);
  }
  // Handlers take the points into their objects' spaces, so the objects must be where the points were found.
  contacts.Report(dispatcher, [this] { PoseObjects(0); });
}

// A sleeping body that rested on the actor would otherwise stay hanging in the air.
void PhysicsWorld::WakeAround(const Actor& actor) {
  const btBroadphaseProxy& gone = *actor.object.getBroadphaseHandle();
  if (gone.m_collisionFilterMask == 0) return;
  for (Actor* other : falling) {
    const btBroadphaseProxy& near = *other->object.getBroadphaseHandle();
    if (TestAabbAgainstAabb2(gone.m_aabbMin, gone.m_aabbMax, near.m_aabbMin, near.m_aabbMax)) other->Awake();
  }
}

void PhysicsWorld::EnterInQueries(Actor& actor) {
  const btBroadphaseProxy& proxy = *actor.object.getBroadphaseHandle();
  if (!actor.IsFalling()) return queries.Put(actor, actor.place, proxy.m_aabbMin, proxy.m_aabbMax);
  const btVector3 slack(kHullShortfall, kHullShortfall, kHullShortfall);
  queries.Put(actor, actor.place, proxy.m_aabbMin - slack, proxy.m_aabbMax + slack);
}

// A share of 0 gives the pose before the latest step, which is where Bullet looked for contacts,
// and 1 would give the pose after it.
void PhysicsWorld::PoseObjects(float share) {
  posingObjects = true;
  for (Actor* actor : falling) {
    const bool atRest = !actor->object.isActive();
    // A body that has just come to rest is posed once more, exactly where it lies, and is then
    // skipped until it wakes.
    if (std::exchange(actor->isShownAtRest, atRest) && atRest) continue;

    const btTransform& now = actor->object.getWorldTransform();
    const btTransform& last = atRest ? now : actor->lastPose;
    const Quat rotation =
        glm::normalize(glm::slerp(FromBullet(last.getRotation()), FromBullet(now.getRotation()), share));
    const Vec3 centre = FromBullet(last.getOrigin().lerp(now.getOrigin(), share));

    SceneObject& object = actor->body->Object();
    // Bullet's origin is the centre of mass: with that at height 2 in an unturned object and the
    // centre at 5, the object goes to 3.
    object.SetPose(centre - rotation * FromBullet(actor->centreOfMass), rotation);
    // Reading the pose makes the object report the next move, which may be the game's.
    object.LocalToWorld();
  }
  posingObjects = false;
}

void Physics::Advance(float seconds) {
  Shared<PhysicsWorld>().Advance(seconds);
}

}  // namespace Engine
