#pragma once

#include "engine/physics/bullet_types.h"

namespace Engine {

/// Bullet's world, but for the groups of bodies that fall asleep together: those that touch, where Bullet
/// takes those whose boxes overlap. A piece that has come to rest beside one that still slides then sleeps,
/// and so do all its contacts; a body that strikes a sleeping one touches it and wakes it.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher& dispatcher, btBroadphaseInterface& broadphase, btConstraintSolver& solver,
                btCollisionConfiguration& configuration);
};

}  // namespace Engine
