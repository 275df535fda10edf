#pragma once

#include <vector>

#include "engine/base/shared.h"
#include "engine/physics/actor.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/dispatcher.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/query_grid.h"

namespace Engine {

/// The Bullet world, and what keeps it and the scene in step. Reached through Shared<PhysicsWorld>().
class PhysicsWorld {
 public:
  PhysicsWorld();

  /// Changes are gathered, so that a body that is rebuilt piece by piece enters the world once.
  void NoteChange(Collider& collider) { changedColliders.emplace_back(collider); }
  void NoteChange(RigidBody& body) { changedBodies.emplace_back(body); }
  void Sync();

  void Add(Actor& actor, bool solid);
  void Remove(Actor& actor);

  void Advance(float seconds);

  /// True while it is itself what moves the scene's objects.
  bool IsPosingObjects() const { return posingObjects; }

  /// Where the queries find the actors. Their boxes are those of the broadphase, as of the latest step.
  const QueryGrid<Actor>& Queries() const { return queries; }

 private:
  void Step();
  void WakeAround(const Actor& actor);
  void PoseObjects(float share);
  void EnterInQueries(Actor& actor);

  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{dispatcher, broadphase, solver, configuration};

  std::vector<Actor*> falling;
  std::vector<Ref<Collider>> changedColliders;
  std::vector<Ref<RigidBody>> changedBodies;
  ContactTracker contacts;
  QueryGrid<Actor> queries;
  float unspentSeconds = 0;
  bool posingObjects = false;
};

}  // namespace Engine
