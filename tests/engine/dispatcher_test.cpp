#include "engine/physics/dispatcher.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

/// Boxes and pairs of boxes dropped in a heap on the ground, in a world of Bullet's own shapes, with either
/// dispatcher.
class Heap {
 public:
  explicit Heap(bool sideBySide)
      : dispatcher(sideBySide ? std::make_unique<Dispatcher>(&configuration)
                              : std::make_unique<btCollisionDispatcher>(&configuration)) {
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), &broadphase, &solver, &configuration);
    world->setGravity({0, -9.81f, 0});
    pair.addChildShape(btTransform(btQuaternion::getIdentity(), {-0.3f, 0, 0}), &box);
    pair.addChildShape(btTransform(btQuaternion::getIdentity(), {0.3f, 0, 0}), &box);
    Add(ground, 0, btTransform::getIdentity());
    for (int i = 0; i < 160; ++i) {
      const btVector3 place(float(i % 5) * 0.55f + float(i / 25) * 0.1f, 1 + float(i / 25) * 0.7f,
                            float(i / 5 % 5) * 0.55f);
      Add(i % 4 == 0 ? static_cast<btCollisionShape&>(pair) : box, 1,
          btTransform(btQuaternion({1, 1, float(i % 3)}, float(i) * 0.1f), place));
    }
  }

  ~Heap() {
    for (const auto& body : bodies) world->removeRigidBody(body.get());
  }

  /// The bodies of each manifold, by their numbers, in the dispatcher's order.
  std::vector<std::pair<int, int>> Manifolds() const {
    std::vector<std::pair<int, int>> found;
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
      found.emplace_back(manifold.getBody0()->getUserIndex(), manifold.getBody1()->getUserIndex());
    }
    return found;
  }

  btDefaultCollisionConfiguration configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

 private:
  void Add(btCollisionShape& shape, float mass, const btTransform& pose) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    auto& body = bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia));
    body->setWorldTransform(pose);
    body->setUserIndex(int(bodies.size()));
    world->addRigidBody(body.get());
  }

  btBoxShape box{{0.25f, 0.25f, 0.25f}};
  btStaticPlaneShape ground{{0, 1, 0}, 0};
  btCompoundShape pair;
};

/// The job pool belongs to an application.
using DispatcherThreads = Testing::EngineTest;

TEST_F(DispatcherThreads, StepsAsOneThreadWorkingThroughThePairsInTurnWould) {
  Heap alone(false);
  Heap together(true);
  size_t most = 0;
  for (int step = 0; step < 300; ++step) {
    alone.world->stepSimulation(1.0f / 50, 0);
    together.world->stepSimulation(1.0f / 50, 0);
    const auto manifolds = alone.Manifolds();
    ASSERT_EQ(together.Manifolds(), manifolds) << step;
    most = std::max(most, manifolds.size());
  }
  // Bit for bit, as the solver met every contact in the same order.
  for (size_t i = 0; i < alone.bodies.size(); ++i) {
    const btTransform& expected = alone.bodies[i]->getWorldTransform();
    const btTransform& found = together.bodies[i]->getWorldTransform();
    EXPECT_EQ(found.getOrigin(), expected.getOrigin()) << i;
    EXPECT_EQ(found.getRotation(), expected.getRotation()) << i;
  }
  // Enough pairs to be shared among the workers, and a heap that settles, letting manifolds go.
  EXPECT_GT(most, 200u);
}

}  // namespace
}  // namespace Engine
