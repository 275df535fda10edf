/*
 * Replaces the island manager that Bullet's world builds with one that groups bodies by the
 * contact points in the dispatcher's manifolds, so each grouping rests on the collision detection
 * that ran before it in the step.
 */
#include "engine/physics/dynamics_world.h"

#include <new>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace Engine {
namespace {

/// Joins two bodies into one group when their manifold holds a point, rather than when their boxes overlap.
class IslandsByTouch final : public btSimulationIslandManager {
 public:
  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
    btCollisionObjectArray& objects = world->getCollisionObjectArray();
    int moving = 0;
    for (int i = 0; i < objects.size(); ++i) {
      btCollisionObject& object = *objects[i];
      // Each tag is an index into the union-find, so tags run without gaps over the bodies that
      // can move: of a crate, a static floor and another crate, the crates get 0 and 1.
      if (!object.isStaticOrKinematicObject()) object.setIslandTag(moving++);
      object.setCompanionId(-1);
      object.setHitFraction(1);
    }
    initUnionFind(moving);
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
      const btCollisionObject& a = *manifold.getBody0();
      const btCollisionObject& b = *manifold.getBody1();
      // A manifold may hold no points while the boxes still overlap. Static and kinematic bodies
      // never merge, so two crates on one floor stay apart, and the floor's tag, not set above,
      // never reaches the union-find.
      if (manifold.getNumContacts() > 0 && a.mergesSimulationIslands() && b.mergesSimulationIslands())
        getUnionFind().unite(a.getIslandTag(), b.getIslandTag());
    }
  }
};

}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher& dispatcher, btBroadphaseInterface& broadphase,
                             btConstraintSolver& solver, btCollisionConfiguration& configuration)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
  // The world frees its island manager as it made it.
  m_islandManager->~btSimulationIslandManager();
  btAlignedFree(m_islandManager);
  m_islandManager = new (btAlignedAlloc(sizeof(IslandsByTouch), 16)) IslandsByTouch;
}

}  // namespace Engine
