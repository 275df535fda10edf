#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/physics/bullet_types.h"

namespace Engine {

/// Whether two boxes meet, without a branch for each axis: nearly all such tests in the physics fail, on an
/// axis that can't be predicted.
inline bool BoxesMeet(const Bounds& a, const Bounds& b) {
  return (int(a.min.x <= b.max.x) & int(a.max.x >= b.min.x) & int(a.min.y <= b.max.y) &
          int(a.max.y >= b.min.y) & int(a.min.z <= b.max.z) & int(a.max.z >= b.min.z)) != 0;
}

/// A small mesh as a plain list of triangles with their boxes. For the few hundred that a collider has,
/// walking the list costs little more than a tree's query, and making it costs a fiftieth of the tree.
class Surface final : public btConcaveShape {
 public:
  struct Hit {
    float distance;
    Vec3 normal;
  };

  /// Takes the triangles of `mesh`, and two of each of its quads.
  explicit Surface(const MeshData& mesh);

  const Bounds& GetBounds() const { return bounds; }
  /// The nearest front face within `distance`.
  std::optional<Hit> Raycast(const Ray& ray, float distance) const;

  /// The solid one cell deep behind a quad, and which way the quad faces.
  struct Behind {
    Bounds box;
    Vec3 facing;
  };

  /// What a body within `reach` may touch: for each quad, the solid behind it, and each other triangle. A
  /// quad's box is one test where its two triangles would be two, and a body that sinks into it is pushed out
  /// of the solid rather than through a face.
  template <class VisitBox, class VisitTriangle>
  void ForEachSolidNear(const Bounds& reach, const VisitBox& visitBox,
                        const VisitTriangle& visitTriangle) const;

  /// Every triangle whose box the query's box overlaps. Contacts go through ForEachSolidNear instead.
  void processAllTriangles(btTriangleCallback* callback, const btVector3& min,
                           const btVector3& max) const override;

  void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override;
  void setLocalScaling(const btVector3&) override {}
  const btVector3& getLocalScaling() const override { return unscaled; }
  void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "Surface"; }

 private:
  void Add(const std::array<Vec3, 3>& triangle, const Bounds& box);

  static constexpr int kSlices = 16;  ///< Of the surface's depth along an axis.
  static constexpr int kSlanted = 6 * kSlices;

  /// A voxel mesh has only triangles square to an axis, and a query within a box meets only those in the
  /// few slices that it crosses. So they are sorted by axis, facing and slice; any other triangle is looked
  /// at every time.
  struct Slices {
    std::vector<int> sorted;  ///< Triangles by axis, then facing (against it, along it), then slice.
    std::array<int, kSlanted + 2> starts{};  ///< In `sorted`, of each of those, and of the slanted ones.
    Vec3 perUnit{0};

    int Of(const Bounds& bounds, int axis, float place) const;
  };

  /// Sorted when first asked for, on whichever thread asks: many surfaces are replaced before anything
  /// looks at them.
  const Slices& GetSlices() const;
  std::unique_ptr<const Slices> SortIntoSlices() const;

  static constexpr int kCells = GridQuad::kMaxCell + 1;  ///< Along each axis of a grid of quads.

  /// Where a surface is only quads on its grid, a ray need look only at the planes of cells it crosses: for
  /// each face, each plane square to its axis and each line of cells in that plane, a bit for each cell
  /// that a quad covers there. Lines run along the axis after the face's, the bits along the one after that.
  struct Cover {
    std::array<uint16_t, 6 * (kCells + 1) * kCells> lines{};
    /// Of each face, a bit for each plane where some cell is covered: a ray passes the others by.
    std::array<uint32_t, 6> planes{};

    static size_t LineOf(int face, int plane, int line) {
      return (size_t(face) * (kCells + 1) + size_t(plane)) * kCells + size_t(line);
    }
  };
  const Cover& GetCover() const;
  std::unique_ptr<const Cover> MakeCover() const;
  std::optional<Hit> RaycastCover(const Ray& ray, float distance) const;
  /// In their order, the triangles whose boxes `reach` overlaps, and that face against `direction` if one
  /// is given.
  void FindCandidates(const Bounds& reach, std::optional<Vec3> direction, std::vector<int>& found) const;

  std::vector<Bounds> boxes;
  std::vector<std::array<Vec3, 3>> triangles;
  std::vector<Behind> behindQuads;  ///< The solid behind the quads' triangles, which come last, two a quad.
  int firstQuadTriangle = 0;
  float cellSize = 1;  ///< Of the quads' grid.
  mutable std::once_flag sliced;
  mutable std::unique_ptr<const Slices> slices;
  bool covered = false;  ///< Whether rays go by the cover: only quads, all within the grid.
  mutable std::once_flag madeCover;
  mutable std::unique_ptr<const Cover> cover;
  Bounds bounds;
  btVector3 unscaled{1, 1, 1};
};

template <class VisitBox, class VisitTriangle>
void Surface::ForEachSolidNear(const Bounds& reach, const VisitBox& visitBox,
                               const VisitTriangle& visitTriangle) const {
  thread_local std::vector<int> candidates;
  candidates.clear();
  FindCandidates(reach, std::nullopt, candidates);
  for (const int i : candidates) {
    if (i < firstQuadTriangle) {
      visitTriangle(triangles[size_t(i)], i);
    } else if ((i - firstQuadTriangle) % 2 == 0) {
      // Its twin has the same box, and so is a candidate too.
      visitBox(behindQuads[size_t(i - firstQuadTriangle) / 2], i);
    }
  }
}

/// A falling piece's solid: Bullet's hull of its corners drawn in by the margin, and the planes of the faces
/// that the margin grows it back to, for the contacts with standing chunks.
class PieceHull final : public btConvexHullShape {
 public:
  struct Face {
    Vec3 normal;
    float offset;  ///< Of the drawn-in hull: within it where the dot product with the normal is at most this.
  };
  std::vector<Face> faces;
};

struct CollisionShape {
  explicit CollisionShape(const MeshData& mesh)
      : ownSurface(std::make_shared<const Surface>(mesh)), surface(*ownSurface) {}
  /// Asks for a shape with the surface of `standing`, which it shares, and a solid still to be given.
  struct SharingSurface {
    const CollisionShape& standing;
  };
  explicit CollisionShape(SharingSurface sharing)
      : ownSurface(sharing.standing.ownSurface), surface(*ownSurface) {}
  /// A copy would share the surface but not the solid.
  CollisionShape(const CollisionShape&) = delete;
  CollisionShape& operator=(const CollisionShape&) = delete;

  /// What bodies bump into. Bullet's interface wants it changeable, but changes nothing.
  btCollisionShape* Solid() const {
    if (convex) return convex.get();
    return const_cast<Surface*>(&surface);
  }

 private:
  std::shared_ptr<const Surface> ownSurface;

 public:
  const Surface& surface;  ///< Of the mesh as it is, for rays; and what a standing shape bumps into.
  std::unique_ptr<btConvexShape> convex;
  Vec3 solidCentre{0};  ///< Where the solid's own origin lies.
};

}  // namespace Engine
