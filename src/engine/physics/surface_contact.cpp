#include "engine/physics/surface_contact.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <new>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/physics/collision_shape.h"

namespace Engine {
namespace {

constexpr float kSolidMargin = 0.02f;  ///< Of a box of solid, as of a falling body's hull.

/// A falling body as its contacts with a surface see it: the corners of its core and the planes of its faces,
/// both in the surface's frame, and the margin that Bullet puts round the core. Made once a pair and step, so
/// that a box of solid behind a quad costs a few comparisons a corner, where a distance search between the
/// hull and the box cost some twenty thousand instructions. Of a box, only its reach is used.
class Core {
 public:
  Core(const btCollisionObjectWrapper& body, const btTransform& surfacePose, float slack)
      : corners(Scratch<Vec3>()),
        planes(Scratch<Plane>()),
        sunk(Scratch<Sunk>()),
        leastSunk(Scratch<float>()),
        slack(slack) {
    const auto& convex = static_cast<const btConvexShape&>(*body.getCollisionShape());
    margin = float(convex.getMargin());
    const btTransform inSurface = surfacePose.inverseTimes(body.getWorldTransform());
    if (convex.getShapeType() == BOX_SHAPE_PROXYTYPE) {
      const Vec3 half = FromBullet(static_cast<const btBoxShape&>(convex).getHalfExtentsWithoutMargin());
      for (int i = 0; i < 8; ++i)
        corners.push_back(half * Vec3((i & 1) != 0 ? 1 : -1, (i & 2) != 0 ? 1 : -1, (i & 4) != 0 ? 1 : -1));
    } else {
      const auto& hull = static_cast<const PieceHull&>(convex);
      for (int i = 0; i < hull.getNumPoints(); ++i)
        corners.push_back(FromBullet(hull.getUnscaledPoints()[i]));
      planes.assign(hull.faces.begin(), hull.faces.end());
    }
    reach = {Vec3(FLT_MAX), Vec3(-FLT_MAX)};
    for (Vec3& corner : corners) {
      corner = FromBullet(inSurface * ToBullet(corner));
      reach = {glm::min(reach.min, corner), glm::max(reach.max, corner)};
    }
    reach = {reach.min - (margin + slack), reach.max + (margin + slack)};
    leastSunk.assign(corners.size(), FLT_MAX);
    for (Plane& plane : planes) {
      plane.normal = FromBullet(inSurface.getBasis() * ToBullet(plane.normal));
      plane.offset += glm::dot(plane.normal, FromBullet(inSurface.getOrigin()));
    }
  }

  /// Adds the points where the hull meets the solid behind a quad, each pushing it out through the quad's
  /// face: where a corner of the quad lies within the hull, or a side of the quad passes through it. Where a
  /// corner of the hull lies within the solid, it keeps that for AddCornerPoints.
  void Meet(const Surface::Behind& solid, const btTransform& surfacePose, btManifoldResult& result) const {
    if (!BoxesMeet(reach, solid.box)) return;
    const int axis = solid.facing.x != 0 ? 0 : (solid.facing.y != 0 ? 1 : 2);
    const float sign = solid.facing[axis];
    const float face = sign > 0 ? solid.box.max[axis] : solid.box.min[axis];
    const float thickness = solid.box.Size()[axis] + 2 * margin;  ///< Of the solid, to a corner's margin.
    const btVector3 normal = surfacePose.getBasis() * ToBullet(solid.facing);
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;

    // What the margin round a corner must reach across the face. Picked out once a quad, and the corners'
    // parts read from plain arrays: glm picks a part by a switch.
    const std::array<float, 2> lowest{solid.box.min[u] - margin, solid.box.min[v] - margin};
    const std::array<float, 2> highest{solid.box.max[u] + margin, solid.box.max[v] + margin};
    for (size_t i = 0; i < corners.size(); ++i) {
      const float* corner = glm::value_ptr(corners[i]);
      // How far the margin round the corner reaches into the solid through the face.
      const float depth = sign * (face - corner[axis]) + margin;
      if (depth <= -slack || depth >= thickness) continue;
      if (!(corner[u] > lowest[0] && corner[u] < highest[0] && corner[v] > lowest[1] &&
            corner[v] < highest[1]))
        continue;
      Vec3 onFace = corners[i];
      onFace[axis] = face;
      sunk.push_back({surfacePose * ToBullet(onFace), normal, depth, int(i)});
      if (depth > 0) leastSunk[i] = std::min(leastSunk[i], depth);
    }
    std::array<Vec3, 4> around;  ///< The quad's corners, in turn.
    for (int i = 0; i < 4; ++i) {
      around[i][axis] = face;
      around[i][u] = i == 1 || i == 2 ? solid.box.max[u] : solid.box.min[u];
      around[i][v] = i >= 2 ? solid.box.max[v] : solid.box.min[v];
    }
    // Most quads are far larger than a piece, and most of their corners and sides lie beyond its reach.
    const auto pushOut = [&](const Vec3& point) {
      if (!BoxesMeet({point, point}, reach)) return;
      if (const std::optional<float> depth = DepthAlong(point, solid.facing))
        result.addContactPoint(normal, surfacePose * ToBullet(point), -*depth);
    };
    for (int i = 0; i < 4; ++i) {
      pushOut(around[i]);
      const Vec3& next = around[(i + 1) % 4];
      if (!BoxesMeet({glm::min(around[i], next), glm::max(around[i], next)}, reach)) continue;
      if (const std::optional<Vec3> crossing = Crossing(around[i], next)) pushOut(*crossing);
    }
  }

  /// Adds the points of the body's corners that Meet found. A corner may lie in the solid behind several
  /// quads, where they meet at an edge or a seam: it is pushed out through those faces that are not much
  /// further than the nearest, so that a corner sunk a little through a floor by a step is not pushed along
  /// the floor.
  void AddCornerPoints(btManifoldResult& result) const {
    for (const Sunk& point : sunk) {
      if (point.depth <= kSteepest * leastSunk[size_t(point.corner)] + kTie)
        result.addContactPoint(point.normal, point.onFace, -point.depth);
    }
  }

  Bounds reach;  ///< The body's extent along the surface's axes, margin and slack included.

 private:
  using Plane = PieceHull::Face;

  /// A corner of the body within the solid behind a quad, or at most the slack out of it.
  struct Sunk {
    btVector3 onFace;  ///< Where it would leave through the quad's face, in the world.
    btVector3 normal;
    float depth;  ///< Beyond the face.
    int corner;
  };

  /// Reused by each pair that a thread works on.
  template <class T>
  static std::vector<T>& Scratch() {
    thread_local std::vector<T> list;
    list.clear();
    return list;
  }

  /// How far the body must move along `facing` to leave `point`, if the point lies within it or at most the
  /// slack below it. The body may move by t along `facing` and still hold the point for t between the
  /// greatest bound that the faces turned along `facing` set and the least that those turned against it set.
  /// Most points that are asked about lie outside: as `least` only grows and `most` only shrinks, the first
  /// face that puts them out of reach answers.
  std::optional<float> DepthAlong(const Vec3& point, const Vec3& facing) const {
    float least = -FLT_MAX;
    float most = FLT_MAX;
    float furthestOut = -FLT_MAX;  ///< Of the faces' planes: less than zero within the body.
    for (const Plane& plane : planes) {
      const float out = glm::dot(plane.normal, point) - plane.offset - margin;
      furthestOut = std::max(furthestOut, out);
      const float turn = glm::dot(plane.normal, facing);
      if (turn > kSquare) {
        least = std::max(least, out / turn);
        if (least > 0 || least > most) return std::nullopt;
      } else if (turn < -kSquare) {
        most = std::min(most, out / turn);
        if (least > most || most <= -slack) return std::nullopt;
      } else if (out > 0) {
        return std::nullopt;
      }
    }
    // The shortest way for the point to leave the hull, or to reach it, is along a face's normal.
    if (std::abs(most) > kSteepest * std::abs(furthestOut) + kTie) return std::nullopt;
    return most;
  }

  /// The middle of the part of the side from `a` to `b` that lies within the body, where that part leaves out
  /// an end: where an edge of the body crosses a side of the quad, no corner of either need lie within the
  /// other.
  std::optional<Vec3> Crossing(const Vec3& a, const Vec3& b) const {
    float from = 0;
    float to = 1;
    for (const Plane& plane : planes) {
      const float outA = glm::dot(plane.normal, a) - plane.offset - margin - slack;
      const float outB = glm::dot(plane.normal, b) - plane.offset - margin - slack;
      if (outA > 0 && outB > 0) return std::nullopt;
      if (outA > 0) {
        from = std::max(from, outA / (outA - outB));
      } else if (outB > 0) {
        to = std::min(to, outA / (outA - outB));
      }
    }
    if (from >= to || (from == 0 && to == 1)) return std::nullopt;
    return a + (b - a) * ((from + to) / 2);
  }

  /// A point pushes the hull out through a quad's face only where that way is at most this many times the
  /// shortest one. A nearly square face turned to a point's side, or a corner of the hull that has sunk a
  /// little through a floor by a step, must not push the hull sideways by much more than it has sunk: that
  /// rocks it.
  static constexpr float kSteepest = 2;
  static constexpr float kTie = 1e-3f;  ///< Of a point on the body's surface, which lies on two ways at once.
  static constexpr float kSquare = 1e-6f;  ///< A face turned less than this to the facing is square to it.
  std::vector<Vec3>& corners;
  std::vector<Plane>& planes;
  std::vector<Sunk>& sunk;
  std::vector<float>& leastSunk;  ///< Of each corner, its least depth beyond a face where it has sunk.
  float margin = 0;
  float slack;
};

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
    const float slack = manifold->getContactBreakingThreshold();
    const Core core(body, pose, slack);
    // Bullet's test for two boxes is cheap, and sees where their edges cross as well.
    const bool isBox = body.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
    surface.ForEachSolidNear(
        core.reach,
        [&](const Surface::Behind& solid, int) {
          if (!isBox) {
            core.Meet(solid, pose, *result);
            return;
          }
          btBoxShape box(ToBullet(solid.box.Size() * 0.5f));
          box.setMargin(kSolidMargin);
          OneSided facingOnly(*result, pose.getBasis() * ToBullet(solid.facing));
          MeetBoxes(body, box, pose * btTransform(btMatrix3x3::getIdentity(), ToBullet(solid.box.Centre())),
                    facingOnly);
        },
        [&](const std::array<Vec3, 3>& corners, int index) {
          btTriangleShape triangle(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]));
          triangle.setMargin(0);
          const btCollisionObjectWrapper part(&standing, &triangle, standing.getCollisionObject(), pose, -1,
                                              index);
          Collide(body, part, info, result);
        });
    core.AddCornerPoints(*result);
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
  static void MeetBoxes(const btCollisionObjectWrapper& body, const btBoxShape& solid,
                        const btTransform& pose, btDiscreteCollisionDetectorInterface::Result& result) {
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = body.getWorldTransform();
    input.m_transformB = pose;
    btBoxBoxDetector(static_cast<const btBoxShape*>(body.getCollisionShape()), &solid)
        .getClosestPoints(input, result, nullptr);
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
