#pragma once

#include <memory>
#include <span>

#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace Engine {

struct CollisionShape;
class RigidBody;

/// A shape made ready for the physics. It never changes, so any thread may make one. Null is no shape.
using CollisionData = std::shared_ptr<const CollisionShape>;

/// An empty mesh gives no shape. Only a convex shape can be part of a falling body; it bumps into things with
/// its hull, thickened if it is flat, while rays still meet its true surface.
CollisionData BakeMesh(const MeshData& mesh, bool convex);
/// The convex shape of the mesh that `standing` was baked from, sharing its surface: what a standing chunk
/// keeps ready for when it falls. Null for no shape; `standing` itself if it is convex.
CollisionData BakeConvex(const CollisionData& standing, const MeshData& mesh);

CollisionData BakeBox(const Bounds& box);

/// How far the furthest of some points of a convex shape's own space lies outside what bodies bump into, the
/// shape's margin included. Zero if all lie on it or within it.
float FurthestOutsideSolid(const CollisionShape& shape, std::span<const Vec3> points);

/// Gives its object a shape, in the object's own space and unscaled. It belongs to the nearest RigidBody at
/// or above it, and without one it stands still. On a falling body it must keep its place.
class Collider final : public Component {
 public:
  enum class Role {
    Solid,
    QueriesOnly,  ///< Rays and overlaps find it, and nothing bumps into it.
  };

  explicit Collider(CollisionData shape = nullptr, Role role = Role::Solid);
  ~Collider() override;

  const CollisionData& Shape() const { return shape; }
  void SetShape(CollisionData newShape);
  bool IsConvex() const;

 private:
  friend class PhysicsWorld;
  friend class RigidBody;

  void OnCreate() override;
  void OnEnable() override { MarkChanged(); }
  void OnDisable() override;
  void OnMoved() override;

  void MarkChanged();
  /// Brings the physics world in line with the component.
  void Sync();

  CollisionData shape;
  Role role;
  Ref<RigidBody> body;
  std::unique_ptr<struct Actor>
      standing;  ///< Its own presence in the world, unless it is part of a falling body.
  bool changed = false;
};

}  // namespace Engine
