#include "engine/physics/surface_contact.h"

#include <new>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>

#include "engine/physics/collision_shape.h"

namespace Engine {
namespace {

constexpr float kSolidMargin = 0.02f;  ///< Of a box of solid, as of a falling body's hull.

/// One body against one Surface, with a manifold of its own: a falling body's parts each have one.
class SurfaceContact final : public btActivatingCollisionAlgorithm {
 public:
  SurfaceContact(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                 const btCollisionObjectWrapper* body1, bool swapped)
      : btActivatingCollisionAlgorithm(info, body0, body1), swapped(swapped) {}

  ~SurfaceContact() override {
    if (manifold != nullptr) m_dispatcher->releaseManifold(manifold);
  }

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    const btCollisionObjectWrapper& body = *(swapped ? body1 : body0);
    const btCollisionObjectWrapper& standing = *(swapped ? body0 : body1);
    // The body comes first, so that the points keep their sides whichever way round the pair is named.
    if (manifold == nullptr)
      manifold = m_dispatcher->getNewManifold(body.getCollisionObject(), standing.getCollisionObject());
    result->setPersistentManifold(manifold);

    const auto& surface = static_cast<const Surface&>(*standing.getCollisionShape());
    const btTransform& pose = standing.getWorldTransform();
    surface.ForEachSolidNear(
        Reach(body, pose, manifold->getContactBreakingThreshold()),
        [&](const Surface::Behind& solid, int) {
          btBoxShape box(ToBullet(solid.box.Size() * 0.5f));
          box.setMargin(kSolidMargin);
          OneSided facingOnly(*result, pose.getBasis() * ToBullet(solid.facing));
          MeetSolid(body, box, pose * btTransform(btMatrix3x3::getIdentity(), ToBullet(solid.box.Centre())),
                    facingOnly);
        },
        [&](const std::array<Vec3, 3>& corners, int index) {
          btTriangleShape triangle(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]));
          triangle.setMargin(0);
          const btCollisionObjectWrapper part(&standing, &triangle, standing.getCollisionObject(), pose, -1,
                                              index);
          Collide(body, part, info, result);
        });
    result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold != nullptr) manifolds.push_back(manifold);
  }

  struct Maker final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
      void* place = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SurfaceContact));
      return new (place) SurfaceContact(info, body0, body1, m_swapped);
    }
  };

 private:
  /// The body's own extent along the surface's axes, which for a turned body is much less than its box.
  static Bounds Reach(const btCollisionObjectWrapper& body, const btTransform& surfacePose, float slack) {
    const auto& convex = static_cast<const btConvexShape&>(*body.getCollisionShape());
    const btTransform inSurface = surfacePose.inverseTimes(body.getWorldTransform());
    Bounds reach;
    for (int axis = 0; axis < 3; ++axis) {
      const btVector3 along = inSurface.getBasis().getRow(axis);
      reach.max[axis] = (inSurface * convex.localGetSupportingVertex(along))[axis] + slack;
      reach.min[axis] = (inSurface * convex.localGetSupportingVertex(-along))[axis] - slack;
    }
    return reach;
  }

  /// Passes on only the points whose normals lie near the facing of a quad. Where two quads meet in a plane,
  /// a body that has sunk a little into the one is nearer to the side of the other than to its face, and
  /// would be pushed along the plane; the solid is pushed out of through a face that shows.
  struct OneSided final : btDiscreteCollisionDetectorInterface::Result {
    OneSided(btManifoldResult& out, const btVector3& facing) : out(out), facing(facing) {}

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
      if (normal.dot(facing) >= kLeastFacing) out.addContactPoint(normal, point, depth);
    }

    static constexpr float kLeastFacing = 0.5f;  ///< The cosine of the angle to the facing.
    btManifoldResult& out;
    btVector3 facing;
  };

  /// Bullet's own pairs would clear the manifold that the other boxes fill, or keep points of their own.
  static void MeetSolid(const btCollisionObjectWrapper& body, const btBoxShape& solid,
                        const btTransform& pose, btDiscreteCollisionDetectorInterface::Result& result) {
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = body.getWorldTransform();
    input.m_transformB = pose;
    const auto& convex = static_cast<const btConvexShape&>(*body.getCollisionShape());
    if (convex.getShapeType() == BOX_SHAPE_PROXYTYPE) {
      btBoxBoxDetector(static_cast<const btBoxShape*>(&convex), &solid)
          .getClosestPoints(input, result, nullptr);
      return;
    }
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector meeting(&convex, &solid, &simplex, &depth);
    const float reach = convex.getMargin() + solid.getMargin() + gContactBreakingThreshold;
    input.m_maximumDistanceSquared = reach * reach;
    meeting.getClosestPoints(input, result, nullptr);
  }

  void Collide(const btCollisionObjectWrapper& body, const btCollisionObjectWrapper& part,
               const btDispatcherInfo& info, btManifoldResult* result) const {
    btCollisionAlgorithm* pair =
        m_dispatcher->findAlgorithm(&body, &part, manifold, BT_CONTACT_POINT_ALGORITHMS);
    pair->processCollision(&body, &part, info, result);
    pair->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(pair);
  }

  bool swapped;
  btPersistentManifold* manifold = nullptr;
};

}  // namespace

btCollisionAlgorithmCreateFunc& SurfaceContacts(bool swapped) {
  static SurfaceContact::Maker straight;
  static SurfaceContact::Maker reversed = [] {
    SurfaceContact::Maker maker;
    maker.m_swapped = true;
    return maker;
  }();
  return swapped ? reversed : straight;
}

}  // namespace Engine
