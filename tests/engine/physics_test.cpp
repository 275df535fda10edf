#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_brain.h"
#include "engine/graphics/primitives.h"
#include "engine/jobs/jobs.h"
#include "engine/physics/collision_shape.h"
#include "tests/support/engine_test.h"
#include "tests/support/scenes/yard.h"

namespace Engine {
namespace {

using namespace Testing::Yard;

using Bodies = Testing::EngineTest;

float HeightBelow(Vec3 from, LayerMask mask = kAllLayers) {
  const auto hit = Physics::Raycast({from, -kUp}, 100, mask);
  return hit ? hit->point.y : -1;
}

TEST_F(Bodies, AMeshOfQuadsIsMetByRaysWhereItsTrianglesAre) {
  // A hollow box of two cells a side, each of whose faces is split in two along one of its axes.
  MeshData quads{.cellSize = 0.5f};
  for (int face = 0; face < 6; ++face) {
    const GridQuad::Axes axes = kGridQuadAxes[face];
    const bool splitAcross = face < 4;
    for (int half = 0; half < 2; ++half) {
      Int3 cell(4);
      cell[axes.depth] += face % 2;
      cell[splitAcross ? axes.u : axes.v] += half;
      quads.quads.push_back(
          GridQuad::Pack(GridQuad::Face(face), cell, splitAcross ? 1 : 2, splitAcross ? 2 : 1, {}));
    }
  }

  Collider& box = SceneObject::Create("Box").Add<Collider>(BakeMesh(quads, false));
  const auto castAll = [&] {
    std::vector<std::optional<RaycastHit>> hits;
    for (int axis = 0; axis < 3; ++axis) {
      for (const float sign : {-1.0f, 1.0f}) {
        Vec3 direction(0);
        direction[axis] = sign;
        for (int i = 0; i < 49; ++i) {
          Vec3 origin(2.5f - sign * 2);
          origin[(axis + 1) % 3] = 2.02f + 0.16f * float(i % 7);
          origin[(axis + 2) % 3] = 2.02f + 0.16f * float(i / 7);
          hits.push_back(Physics::Raycast({origin, direction}, 4));
          if (!hits.back()) ADD_FAILURE() << "A ray along " << axis << " missed at " << i;
        }
      }
    }
    return hits;
  };
  const auto fromQuads = castAll();
  box.SetShape(BakeMesh(TrianglesOf(quads), false));
  const auto fromTriangles = castAll();
  for (size_t i = 0; i < fromQuads.size(); ++i) {
    if (!fromQuads[i] || !fromTriangles[i]) continue;
    EXPECT_FLOAT_EQ(fromQuads[i]->distance, 1.5f);
    EXPECT_EQ(fromQuads[i]->point, fromTriangles[i]->point);
    EXPECT_EQ(fromQuads[i]->normal, fromTriangles[i]->normal);
  }
}

TEST(Surfaces, AGridOfQuadsMeetsEachRayWhereItsTrianglesWould) {
  RandomStream random(5);
  int hits = 0;
  for (int round = 0; round < 30; ++round) {
    // Quads of any size anywhere on the grid, as no mesher would make them; in some rounds, reaching past it
    // as far as a quad can.
    MeshData quads{.cellSize = round % 2 == 0 ? 0.25f : 1.0f};
    const bool pastTheGrid = round % 5 == 4;
    for (int quad = random.Range(1, 80); quad > 0; --quad) {
      const Int3 cell(random.Range(0, 16), random.Range(0, 16), random.Range(0, 16));
      const auto face = GridQuad::Face(random.Range(0, 6));
      const GridQuad::Axes axes = kGridQuadAxes[size_t(face)];
      const int width = random.Range(1, pastTheGrid ? 17 : 17 - cell[axes.u]);
      const int length = random.Range(1, pastTheGrid ? 17 : 17 - cell[axes.v]);
      quads.quads.push_back(GridQuad::Pack(face, cell, width, length, {}));
    }
    const Surface fromQuads(quads);
    const Surface fromTriangles(TrianglesOf(quads));
    const float cell = quads.cellSize;
    for (int i = 0; i < 400; ++i) {
      const auto anywhere = [&] {
        return Vec3(random.Range(-4.0f, 20.0f), random.Range(-4.0f, 20.0f), random.Range(-4.0f, 20.0f));
      };
      Vec3 origin = anywhere();
      Vec3 direction = glm::normalize(anywhere() - origin);
      if (i % 4 == 1) {
        // Along an axis, from a corner of a cell, as a ray down a wall's seam would run.
        origin = glm::floor(origin);
        direction = Vec3(0);
        direction[size_t(i / 4 % 3)] = i % 8 == 1 ? 1.0f : -1.0f;
      }
      if (i % 4 == 2) origin[size_t(i % 3)] = std::round(origin[size_t(i % 3)]);  // From on a plane.
      const float distance = i % 5 == 0 ? 1e6f : random.Range(0.1f, 20.0f) * cell;
      const Ray ray{origin * cell, direction};
      const auto expected = fromTriangles.Raycast(ray, distance);
      const auto hit = fromQuads.Raycast(ray, distance);
      const auto offGrid = [&](const std::optional<Surface::Hit>& on) {
        const Vec3 point = ray.At(on->distance) / cell;
        return glm::abs(point - glm::round(point));
      };
      // On a quad's edge, either face will do. A triangle's seam grows with its quad, and so reaches a little
      // further past a large quad's edges; but on the very edge, both must meet the ray.
      const auto atAnEdge = [&](const std::optional<Surface::Hit>& on) {
        const glm::bvec3 near = glm::lessThan(offGrid(on), Vec3(2e-3f));
        return int(near.x) + int(near.y) + int(near.z) >= 2;
      };
      const auto justPastAnEdge = [&](const std::optional<Surface::Hit>& on) {
        const Vec3 off = offGrid(on);
        return atAnEdge(on) &&
               glm::any(glm::greaterThan(off, Vec3(2e-5f)) && glm::lessThan(off, Vec3(2e-3f)));
      };
      if (hit.has_value() != expected.has_value()) {
        EXPECT_TRUE(justPastAnEdge(hit ? hit : expected)) << round << " " << i;
        continue;
      }
      if (!hit) continue;
      ++hits;
      if (std::abs(hit->distance - expected->distance) > 1e-4f * cell) {
        EXPECT_TRUE(justPastAnEdge(expected)) << round << " " << i;
        EXPECT_GT(hit->distance, expected->distance) << round << " " << i;
        continue;
      }
      // Where the ray meets an edge, either face will do.
      if (glm::dot(hit->normal, expected->normal) < 0.999f) {
        EXPECT_TRUE(atAnEdge(hit)) << round << " " << i;
      }
    }
  }
  EXPECT_GT(hits, 2000);
}

TEST_F(Bodies, QueriesSeeEveryChangeOfTheSameFrame) {
  AddGround();
  Collider& wall = AddWall({{-1, 0, -1}, {1, 2, 1}});
  const Vec3 above{0, 10, 0};
  const auto hit = Physics::Raycast({above, -kUp}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), &wall);
  EXPECT_EQ(hit->normal, kUp);
  EXPECT_NEAR(hit->distance, 8, 1e-4f);
  EXPECT_FALSE(Physics::Raycast({above, -kUp}, 7.9f));
  EXPECT_NEAR(HeightBelow(above, ~MaskOf(kWallLayer)), 0, 1e-3f);

  wall.SetShape(BakeMesh(BoxMesh({{-1, 0, -1}, {1, 3, 1}}), false));
  EXPECT_NEAR(HeightBelow(above), 3, 1e-4f);
  wall.Object().SetPose({0, 4, 0}, FromEuler({0, 0, 90}));
  EXPECT_NEAR(HeightBelow({-2, 10, 0}), 5, 1e-4f);
  wall.Object().SetActive(false);
  EXPECT_NEAR(HeightBelow({-2, 10, 0}), 0, 1e-3f);
}

/// Where a ray first enters a box, by the slabs of its three axes.
std::optional<float> EntryInto(const Bounds& box, const Ray& ray) {
  float enter = 0;
  float leave = 1e9f;
  for (int axis = 0; axis < 3; ++axis) {
    const float a = (box.min[axis] - ray.origin[axis]) / ray.direction[axis];
    const float b = (box.max[axis] - ray.origin[axis]) / ray.direction[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

TEST_F(Bodies, ARayMeetsTheNearestOfManyBoxesInOneColliderFromAnySide) {
  // Boxes at many depths on every axis, some overlapping, so that rays cross the surface's slices every way.
  std::vector<Bounds> boxes;
  MeshData mesh;
  for (int i = 0; i < 14; ++i) {
    const Vec3 min(float(i % 4) * 0.8f, float(i % 3) * 0.6f + float(i / 7), float(i % 5) * 0.5f);
    boxes.push_back({min, min + Vec3(0.2f + float(i % 3) * 0.4f, 0.2f + float(i % 2) * 0.6f, 0.4f)});
    const MeshData box = BoxMesh(boxes.back());
    for (const uint32_t index : box.indices) mesh.indices.push_back(uint32_t(mesh.positions.size()) + index);
    mesh.positions.insert(mesh.positions.end(), box.positions.begin(), box.positions.end());
  }
  // And one turned, whose sides lie square to no axis.
  const Bounds turned{{1.2f, 0.7f, 0.7f}, {1.8f, 1.3f, 1.3f}};
  const Quat turn = FromEuler({30, 45, 0});
  const MeshData box = BoxMesh(turned);
  for (const uint32_t index : box.indices) mesh.indices.push_back(uint32_t(mesh.positions.size()) + index);
  for (const Vec3 corner : box.positions)
    mesh.positions.push_back(turned.Centre() + turn * (corner - turned.Centre()));
  SceneObject::Create("Boxes").Add<Collider>(BakeMesh(mesh, false));

  RandomStream random(7);
  int hits = 0;
  for (int i = 0; i < 2000; ++i) {
    const Vec3 origin = glm::normalize(Vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                            random.Range(-1.0f, 1.0f))) *
                            8.0f +
                        Vec3(1.5f, 1, 1);
    const Vec3 aim(random.Range(-0.5f, 3.5f), random.Range(-0.5f, 2.5f), random.Range(-0.5f, 2.5f));
    const Ray ray{origin, glm::normalize(aim - origin)};

    std::optional<float> nearest;
    for (const Bounds& box : boxes) {
      const auto entry = EntryInto(box, ray);
      if (entry && (!nearest || *entry < *nearest)) nearest = entry;
    }
    const Ray inTurned{turned.Centre() + glm::inverse(turn) * (ray.origin - turned.Centre()),
                       glm::inverse(turn) * ray.direction};
    const auto entry = EntryInto(turned, inTurned);
    if (entry && (!nearest || *entry < *nearest)) nearest = entry;
    const auto hit = Physics::Raycast(ray, 20);
    ASSERT_EQ(hit.has_value(), nearest.has_value()) << i;
    if (!hit) continue;
    ++hits;
    ASSERT_NEAR(hit->distance, *nearest, 1e-3f) << i;
  }
  EXPECT_GT(hits, 500);
}

TEST_F(Bodies, ARayFromFarAwayMeetsTheSideThatFacesIt) {
  // The two boxes spread the surface's slices, and the far sides lie in the last slice of their axis.
  MeshData mesh = BoxMesh({{0, 0, 0}, {1, 1, 1}});
  const MeshData far = BoxMesh({{2, 2, 2}, {3, 3, 3}});
  for (const uint32_t index : far.indices) mesh.indices.push_back(uint32_t(mesh.positions.size()) + index);
  mesh.positions.insert(mesh.positions.end(), far.positions.begin(), far.positions.end());
  SceneObject::Create("Boxes").Add<Collider>(BakeMesh(mesh, false));
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      Vec3 out(0);
      out[axis] = side;
      const Vec3 aim = Vec3(side > 0 ? 2.5f : 0.5f);
      const auto hit = Physics::Raycast({aim + out * 1e9f, -out}, 2e9f);
      ASSERT_TRUE(hit.has_value()) << axis << side;
      EXPECT_EQ(hit->normal, out) << axis << side;
    }
  }
}

/// A scene of many colliders, standing and at rest, and what the queries should find in it, worked out by
/// trying every collider in turn.
class Crowd {
 public:
  explicit Crowd(RandomStream& random) : random(random) {
    all.emplace_back(AddGround());
    // Standing blocks of random boxes on a grid of their own, out of step with any other.
    for (int i = 0; i < 48; ++i) {
      const Vec3 corner = Vec3(float(i % 4), float(i / 16), float(i / 4 % 4)) * 3.2f + Vec3(0.37f, 0, -1.1f);
      SceneObject& block = SceneObject::Create("Block");
      block.SetPosition(corner);
      standing.emplace_back(all.emplace_back(block.Add<Collider>(BakeMesh(RandomBoxes(3, 3.2f), false))));
    }
    // Pieces of one part and of many, dropped onto the blocks and beside them, one of them far away.
    for (int i = 0; i < 24; ++i) {
      SceneObject& piece = SceneObject::Create("Piece");
      piece.SetPosition({random.Range(-4.0f, 16.0f), random.Range(12.0f, 20.0f), random.Range(-4.0f, 14.0f)});
      if (i == 0) piece.SetPosition({90, 2, -60});
      const int parts = i % 3 == 0 ? 7 : 1;
      for (int part = 0; part < parts; ++part) {
        SceneObject& child = piece.AddChild("Part");
        child.SetLocalPosition(Vec3(float(part % 3), float(part / 3), 0) * 0.6f);
        all.emplace_back(
            child.Add<Collider>(BakeMesh(BoxMesh({Vec3(0), Vec3(random.Range(0.2f, 0.6f))}), true)));
      }
      pieces.emplace_back(piece.Add<RigidBody>(RigidBody::Settings{.mass = 5}));
    }
  }

  MeshData RandomBoxes(int count, float within) {
    MeshData mesh;
    for (int i = 0; i < count; ++i) {
      const Vec3 min(random.Range(0.0f, within * 0.7f), random.Range(0.0f, within * 0.7f),
                     random.Range(0.0f, within * 0.7f));
      const MeshData box = BoxMesh({min, glm::min(min + Vec3(random.Range(0.2f, within / 2)), Vec3(within))});
      for (const uint32_t index : box.indices)
        mesh.indices.push_back(uint32_t(mesh.positions.size()) + index);
      mesh.positions.insert(mesh.positions.end(), box.positions.begin(), box.positions.end());
    }
    return mesh;
  }

  std::vector<Collider*> Everything() const {
    std::vector<Collider*> present;
    for (const Ref<Collider>& collider : all) {
      if (collider && collider->IsEnabled() && collider->Shape()) present.push_back(collider.Get());
    }
    return present;
  }

  static Mat4 WorldOf(const Collider& collider) {
    return glm::translate(Mat4(1), collider.Object().Position()) *
           glm::mat4_cast(collider.Object().Rotation());
  }

  std::optional<RaycastHit> Nearest(const Ray& ray, float distance) const {
    return NearestOf(Everything(), ray, distance);
  }

  static std::optional<RaycastHit> NearestOf(std::span<Collider* const> colliders, const Ray& ray,
                                             float distance) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : colliders) {
      const Mat4 inverse = glm::inverse(WorldOf(*collider));
      const Ray local{Vec3(inverse * Vec4(ray.origin, 1)), Vec3(inverse * Vec4(ray.direction, 0))};
      if (const auto hit = collider->Shape()->surface.Raycast(local, distance)) {
        distance = hit->distance;
        nearest = {collider, ray.At(distance), Vec3(0), distance};
      }
    }
    return nearest;
  }

  std::vector<Collider*> Around(Vec3 centre, float radius) const {
    std::vector<Collider*> reached;
    for (Collider* collider : Everything()) {
      const Vec3 local = glm::inverse(WorldOf(*collider)) * Vec4(centre, 1);
      const Bounds& box = collider->Shape()->surface.GetBounds();
      if (glm::distance(glm::clamp(local, box.min, box.max), local) <= radius) reached.push_back(collider);
    }
    std::ranges::sort(reached);
    return reached;
  }

  std::vector<Ref<Collider>> standing;
  std::vector<Ref<RigidBody>> pieces;

 private:
  std::vector<Ref<Collider>> all;
  RandomStream& random;
};

TEST_F(Bodies, RaysAndOverlapsFindWhatTryingEveryColliderFinds) {
  RandomStream random(11);
  Crowd crowd(random);
  // The scene shows a piece that still moves a step behind the physics, so those go.
  const auto still = [&] {
    return std::ranges::all_of(crowd.pieces, [](auto& piece) { return piece->IsSleeping(); });
  };
  if (!RunUntil(still, 10)) {
    for (const Ref<RigidBody>& piece : crowd.pieces) {
      if (!piece->IsSleeping()) piece->Object().Destroy();
    }
    Step();
    std::erase_if(crowd.pieces, [](const Ref<RigidBody>& piece) { return !piece; });
  }
  ASSERT_GT(crowd.pieces.size(), 16u);
  // Standing blocks that move, are made anew and go.
  crowd.standing[5]->Object().SetPosition({30, 0.5f, 30});
  crowd.standing[6]->SetShape(BakeMesh(crowd.RandomBoxes(2, 3.2f), false));
  crowd.standing[7]->Object().SetActive(false);

  int hits = 0;
  int onPieces = 0;
  for (int i = 0; i < 3000; ++i) {
    const auto anyWay = [&] {
      return glm::normalize(
          Vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)));
    };
    Vec3 origin(random.Range(-6.0f, 20.0f), random.Range(-1.0f, 14.0f), random.Range(-6.0f, 16.0f));
    Vec3 direction = i % 50 == 0 ? -kUp : anyWay();
    float distance = i % 10 == 0 ? 200 : random.Range(0.1f, 6.0f);
    if (i % 3 == 0) {
      // At a piece, from near it.
      const Vec3 aim =
          crowd.pieces[size_t(i / 3) % crowd.pieces.size()]->Object().Position() + anyWay() * 0.3f;
      origin = aim + anyWay() * random.Range(0.5f, 5.0f);
      direction = glm::normalize(aim - origin);
      distance = glm::distance(aim, origin) + 1;
    }
    const Ray ray{origin, direction};
    const auto expected = crowd.Nearest(ray, distance);
    const auto hit = Physics::Raycast(ray, distance);
    ASSERT_EQ(hit.has_value(), expected.has_value()) << i;
    if (!hit) continue;
    ++hits;
    onPieces += hit->collider->Object().FindInParents<RigidBody>() != nullptr;
    ASSERT_NEAR(hit->distance, expected->distance, 1e-3f) << i;
    if (hit->collider != expected->collider) {
      // A tie, if the collider found has a surface as near.
      Collider* other = hit->collider.Get();
      const auto alone = Crowd::NearestOf({&other, 1}, ray, distance);
      ASSERT_TRUE(alone && std::abs(alone->distance - expected->distance) < 1e-4f) << i;
    }
  }
  EXPECT_GT(hits, 300);
  EXPECT_GT(onPieces, 20);

  std::array<Ref<Collider>, 64> found;
  for (int i = 0; i < 300; ++i) {
    const Vec3 centre(random.Range(-6.0f, 20.0f), random.Range(-1.0f, 14.0f), random.Range(-6.0f, 16.0f));
    const float radius = random.Range(0.1f, 3.0f);
    const size_t count = Physics::OverlapSphere(centre, radius, found);
    std::vector<Collider*> reached;
    for (size_t k = 0; k < count; ++k) reached.push_back(found[k].Get());
    std::ranges::sort(reached);
    ASSERT_EQ(reached, crowd.Around(centre, radius)) << i;
  }
}

TEST_F(Bodies, AnOverlapKeepsTheNearestThatFitItsBuffer) {
  std::vector<Ref<Collider>> walls;
  for (const float x : {6.0f, 2.0f, -1.0f, 30.0f}) walls.emplace_back(AddWall({{x, -1, -1}, {x + 2, 1, 1}}));
  std::array<Ref<Collider>, 2> two;
  EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 7, two), 2u);
  EXPECT_THAT(two, testing::ElementsAre(walls[2], walls[1]));
  EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 0.1f, two), 1u) << "wholly inside one";
}

TEST_F(Bodies, ALandingIsReportedOnceWithTheSpeedOfTheFall) {
  AddGround();
  RigidBody& piece = AddPiece({0, 5, 0}, Vec3(1));
  std::vector<Contact> contacts;
  piece.OnContactBegin.Subscribe(piece, [&](const Contact& contact) { contacts.push_back(contact); });
  Run(4);

  ASSERT_FALSE(contacts.empty());
  EXPECT_NEAR(contacts[0].relativeVelocity.y, std::sqrt(2 * 9.81f * 5), 0.4f);
  EXPECT_NEAR(contacts[0].points.at(0).y, 0, 0.25f);
  EXPECT_FALSE(contacts[0].otherBody);
  EXPECT_EQ(std::ranges::count_if(contacts, [](const Contact& c) { return c.relativeVelocity.y > 2; }), 1);
  EXPECT_NEAR(piece.Object().Position().y, 0, 0.05f);
  EXPECT_TRUE(piece.IsSleeping());
}

TEST_F(Bodies, ASleepingPieceFallsWhenItsSupportGoesOrIsCutLower) {
  AddGround();
  // Side by side, far apart: one shelf goes, the other is cut lower.
  const std::array<std::optional<float>, 2> tops{std::nullopt, 2.4f};
  std::vector<Ref<Collider>> shelves;
  std::vector<Ref<RigidBody>> pieces;
  for (size_t i = 0; i < tops.size(); ++i) {
    const float x = 20.0f * float(i);
    shelves.emplace_back(AddWall({{x - 2, 0, -2}, {x + 2, 3, 2}}));
    pieces.emplace_back(AddPiece({x, 3.1f, 0}, Vec3(0.6f)));
  }
  Run(2);
  for (const Ref<RigidBody>& piece : pieces) {
    EXPECT_TRUE(piece->IsSleeping());
    EXPECT_NEAR(piece->Object().Position().y, 3, 0.05f);
  }

  for (size_t i = 0; i < tops.size(); ++i) {
    const float x = 20.0f * float(i);
    shelves[i]->SetShape(tops[i] ? BakeMesh(BoxMesh({{x - 2, 0, -2}, {x + 2, *tops[i], 2}}), false)
                                 : nullptr);
  }
  Run(2);
  for (size_t i = 0; i < tops.size(); ++i) {
    const float x = 20.0f * float(i);
    EXPECT_NEAR(pieces[i]->Object().Position().y, tops[i].value_or(0), 0.05f) << i;
    const auto below = Physics::Raycast({{x, 5, 1.5f}, -kUp}, 10);
    ASSERT_TRUE(below);
    EXPECT_NEAR(below->point.y, tops[i].value_or(0), 1e-3f) << "rays meet the shelf as it is now";
  }
}

TEST_F(Bodies, APieceAtRestSleepsBesideOneThatMovesAndWakesWhenStruck) {
  AddGround();
  RigidBody& resting = AddPiece({0, 0, 0}, Vec3(1));
  // Bobs up and down a hair beside it, so near that their boxes overlap, and never touches it.
  RigidBody& bobbing = AddPiece({1.03f, 0.5f, 0}, Vec3(0.4f));
  int frames = 0;
  const auto bob = [&](float seconds) {
    for (const int end = frames + int(seconds / Testing::kFrame); frames < end; ++frames) {
      bobbing.SetVelocity({0, frames / 30 % 2 == 0 ? 0.8f : -0.8f, 0});
      Step();
    }
  };
  bob(2);
  EXPECT_TRUE(resting.IsSleeping());
  EXPECT_FALSE(bobbing.IsSleeping());

  const RigidBody& falling = AddPiece({0.3f, 2, 0.3f}, Vec3(0.4f));
  bool woke = false;
  for (int frame = 0; frame < 120; ++frame) {
    bob(Testing::kFrame);
    woke |= !resting.IsSleeping();
  }
  EXPECT_TRUE(woke);
  EXPECT_NEAR(falling.Object().Position().y, 1, 0.05f);
  EXPECT_NEAR(resting.Object().Position().y, 0, 0.05f);
}

TEST_F(Bodies, AKinematicBodyStandsUntilItIsReleasedAndAHandlerMayRemoveIt) {
  AddGround();
  const Ref<RigidBody> piece = AddPiece({0, 2, 0}, Vec3(1));
  piece->SetKinematic(true);
  Run(1);
  EXPECT_NEAR(HeightBelow({0.5f, 9, 0.5f}), 3, 1e-4f);

  piece->SetKinematic(false);
  piece->OnContactBegin.Subscribe(*piece, [&](const Contact&) {
    piece->Object().SetActive(false);
    piece->Object().Destroy();
  });
  Run(2);
  EXPECT_FALSE(piece);
  EXPECT_NEAR(HeightBelow({0.5f, 9, 0.5f}), 0, 1e-3f);
}

TEST_F(Bodies, AFallingPieceThatIsNoBoxCollidesAsItsHull) {
  AddGround();
  // A floor and a wall: the hull of the L slopes from the top of the wall down to the end of the floor.
  MeshData corner = BoxMesh({{0, 0, 0}, {1, 0.2f, 1}});
  const MeshData wall = BoxMesh({{0, 0.2f, 0}, {0.2f, 1, 1}});
  for (const uint32_t index : wall.indices)
    corner.indices.push_back(uint32_t(corner.positions.size()) + index);
  corner.positions.insert(corner.positions.end(), wall.positions.begin(), wall.positions.end());
  corner.normals.insert(corner.normals.end(), wall.normals.begin(), wall.normals.end());
  SceneObject& piece = SceneObject::Create("Corner");
  piece.AddChild("Hull").Add<Collider>(BakeMesh(corner, true));
  piece.Add<RigidBody>(RigidBody::Settings{.mass = 10});
  Run(0.5f);

  // Over the slope, well below the top of the box that the L spans.
  const RigidBody& cube = AddPiece({0.55f, 1.5f, 0.4f}, Vec3(0.2f));
  Run(2);
  EXPECT_LT(cube.Object().Position().y, 0.85f);
}

TEST_F(Bodies, FastSmallPiecesPassNeitherAThinRoofNorTheGround) {
  AddGround();
  // Wide, because a piece that lands on a corner skids a long way.
  AddWall({{20, 5, -30}, {80, 5.2f, 30}});
  std::vector<Ref<RigidBody>> onTheRoof;
  for (float i = 0; i < 8; ++i) {
    onTheRoof.emplace_back(AddPiece({46.5f + i, 8 + i * 0.13f, 0}, Vec3(0.2f)))->SetVelocity({0, -25, 0});
  }
  const auto heap = AddTumblingPieces(100);
  Run(4);
  for (const auto& piece : onTheRoof) EXPECT_GT(piece->Object().Position().y, 5.1f);
  for (const auto& piece : heap) EXPECT_GT(piece->Object().Position().y, -0.1f);
}

TEST_F(Bodies, DebrisLandsOnWhatIsBelowItAndItsEmitterSwitchesItselfOff) {
  AddWall({{0, 0, -50}, {50, 3, 50}});
  AddWall({{-50, 0, -50}, {0, 1.5f, -12}});
  // However few rays a frame may cast, a particle that waits for its look never passes what it found last,
  // nor one whose look falls due within a frame as long as a frame may be. The emitters look in one batch,
  // and each must take its own answers from it. Over the low wall, many fall fast onto it just as their clear
  // way runs out, and their next look comes on the frame after.
  struct Case {
    int rays;
    float frameSeconds;  ///< Zero: the usual frame.
  };
  for (const Case& run : {Case{3000, 0}, Case{5, 0}, Case{3000, 0.1f}}) {
    SCOPED_TRACE(testing::Message() << run.rays << " rays, frames of " << run.frameSeconds << " s");
    const auto play = [&](float seconds) {
      if (run.frameSeconds == 0) return Run(seconds);
      for (long frames = std::lround(seconds / run.frameSeconds); frames > 0; --frames)
        app->Step(run.frameSeconds);
    };
    ParticleSystem& overTheWall = AddDebris({25, 6, 0}, 200, run.rays);
    ParticleSystem& overTheFloor = AddDebris({-25, 6, 0}, 200, run.rays);
    ParticleSystem& overTheLowWall = AddDebris({-25, 6, -30}, 1000, run.rays);
    play(1.9f);
    ASSERT_EQ(overTheWall.Particles().size(), 200u);
    for (const Particle& particle : overTheWall.Particles()) ASSERT_NEAR(particle.position.y, 3.1f, 0.15f);
    for (const Particle& particle : overTheFloor.Particles()) ASSERT_NEAR(particle.position.y, 0.1f, 0.15f);
    for (const Particle& particle : overTheLowWall.Particles()) ASSERT_NEAR(particle.position.y, 1.6f, 0.15f);
    play(0.2f);
    EXPECT_FALSE(overTheWall.Object().IsActive());
  }
}

TEST_F(Bodies, DebrisThatLiesOnAWallFallsToTheFloorWhenTheWallGoes) {
  Collider& wall = AddWall({{0, 0, -50}, {50, 3, 50}});
  ParticleSystem& debris = AddDebris({25, 6, 0}, 200);
  Run(0.7f);
  wall.SetShape(nullptr);
  Run(1.25f);
  ASSERT_EQ(debris.Particles().size(), 200u);
  for (const Particle& particle : debris.Particles()) ASSERT_LT(particle.position.y, 1);
}

TEST_F(Bodies, EmittersThatCollideWithOtherLayersLookInTheirOwnBatches) {
  // Two walls on two layers, and over each an emitter that collides with its wall's layer alone: each looks
  // with its own layers, though their looks may be due in the same frames.
  AddWall({{0, 0, -50}, {50, 3, 50}});
  AddWall({{-50, 0, -50}, {0, 1.5f, 50}}).Object().SetLayer(kWallLayer + 1);
  ParticleSystem& high = AddDebris({25, 6, 0}, 200);
  ParticleSystem& low = AddDebris({-25, 6, 0}, 200);
  low.GetSettings().collidesWith = MaskOf(kWallLayer + 1);
  Run(1.9f);
  for (const Particle& particle : high.Particles()) ASSERT_NEAR(particle.position.y, 3.1f, 0.15f);
  for (const Particle& particle : low.Particles()) ASSERT_NEAR(particle.position.y, 1.6f, 0.15f);
}

TEST_F(Bodies, EmittersOfDifferentSpreadsEachThrowWithinTheirOwn) {
  const auto addEmitter = [](float spread) -> ParticleSystem& {
    return SceneObject::Create("Debris").Add<ParticleSystem>(ParticleSystem::Settings{
        .burst = 100, .maxParticles = 100, .lifetime = Vec2(10), .speed = Vec2(1), .spread = spread});
  };
  // They take turns on one thread.
  const std::array narrow{&addEmitter(10), &addEmitter(10)};
  ParticleSystem& wide = addEmitter(180);
  Run(0.05f);
  for (ParticleSystem* emitter : narrow) {
    ASSERT_EQ(emitter->Particles().size(), 100u);
    for (const Particle& particle : emitter->Particles())
      ASSERT_GE(glm::normalize(particle.velocity).y, std::cos(glm::radians(10.0f)) - 1e-5f);
  }
  EXPECT_TRUE(std::ranges::any_of(wide.Particles(), [](const Particle& p) { return p.velocity.y < -0.5f; }));
  // Evenly over the whole sphere: no side is favoured, and as many go down as up.
  Vec3 mean(0);
  for (const Particle& particle : wide.Particles()) mean += glm::normalize(particle.velocity) / 100.0f;
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(mean[axis], 0, 0.2f) << axis;
}

TEST_F(Bodies, SpinsDrawnAheadAreThoseAnEmitWouldDrawAndAreLeftOnceTheStreamHasMoved) {
  // Made after the same seed, two systems draw the same numbers.
  const auto addEmitter = []() -> ParticleSystem& {
    Random::Seed(7);
    return SceneObject::Create("Debris").Add<ParticleSystem>(
        ParticleSystem::Settings{.maxParticles = 100, .playOnEnable = false, .spin = 90});
  };
  const std::vector<Particle> given(40, Particle{.position = {0, 5, 0}, .lifetime = 3});
  const auto spinsOf = [](ParticleSystem& system) {
    std::vector<std::array<float, 6>> spins;
    for (const Particle& p : system.Particles())
      spins.push_back({p.spinAxis.x, p.spinAxis.y, p.spinAxis.z, p.spin, p.nextLook, p.coveredUntil});
    return spins;
  };
  const auto spunAhead = [&](ParticleSystem& system, const std::function<void()>& meanwhile) {
    ParticleSystem::Spinner spinner = system.SpinAhead();
    std::vector<Particle> spun = given;
    spinner.Spin(std::span(spun).first(25));
    spinner.Spin(std::span(spun).subspan(25));
    meanwhile();
    system.Emit(std::move(spun), spinner);
    system.Emit(std::span(given).first(1));  // And the stream goes on from where the spins left it.
  };

  for (const bool drawsMeanwhile : {false, true}) {
    SCOPED_TRACE(drawsMeanwhile ? "a stream that has moved" : "a stream that stood still");
    const auto meanwhile = [&](ParticleSystem& system) {
      if (drawsMeanwhile) system.Emit(std::span(given).first(3));
    };
    ParticleSystem& plain = addEmitter();
    meanwhile(plain);
    plain.Emit(given);
    plain.Emit(std::span(given).first(1));
    ParticleSystem& ahead = addEmitter();
    spunAhead(ahead, [&] { meanwhile(ahead); });
    EXPECT_EQ(spinsOf(ahead), spinsOf(plain));
  }
}

using Cameras = Testing::EngineTest;

TEST_F(Cameras, TheBrainBlendsToTheNextViewAndAShakeDiesAway) {
  SceneObject& eye = SceneObject::Create("Eye");
  const Camera& camera = eye.Add<Camera>(Camera::Settings());
  eye.Add<CameraBrain>(1);
  SceneObject& first = SceneObject::Create("First");
  first.Add<VirtualCamera>(
      VirtualCamera::Settings{.priority = 1, .fieldOfView = 40, .followOffset = {0, 0, -10}});
  SceneObject::Create("Second").Add<VirtualCamera>(
      VirtualCamera::Settings{.fieldOfView = 90, .followOffset = {0, 0, -20}});
  Step();
  EXPECT_EQ(eye.Position().z, -10);

  first.SetActive(false);
  Step(31);
  EXPECT_NEAR(eye.Position().z, -15, 0.01f);
  EXPECT_NEAR(camera.GetSettings().fieldOfView, 65, 0.01f);
  Run(1);
  EXPECT_NEAR(camera.WorldToScreen({0, 20, 0}).y, 1920, 0.1f);

  first.Add<ImpulseSource>().GenerateImpulse(2);
  Step();
  EXPECT_GT(glm::distance(eye.Forward(), kForward), 1e-3f);
  Run(0.5f);
  EXPECT_LT(glm::distance(eye.Forward(), kForward), 1e-6f);
}

using JobThreads = Testing::EngineTest;

TEST_F(JobThreads, EveryJobRunsOnceEvenNestedAndAnErrorComesBack) {
  for (int round = 0; round < 50; ++round) {
    std::vector<CollisionData> baked(64);
    std::atomic<int> inner = 0;
    Jobs::ParallelFor(baked.size(), 100, [&](size_t i) {
      baked[i] = BakeMesh(BoxMesh({Vec3(0), Vec3(1)}), i % 2 == 0);
      Jobs::ParallelFor(3, 1000, [&](size_t) { ++inner; });
    });
    ASSERT_THAT(baked, testing::Each(testing::NotNull()));
    ASSERT_EQ(inner, 192);
  }
  // Jobs are taken a few at a time: batches that don't share out evenly, and one too small to share at all.
  for (const size_t count : {1, 49, 97, 1000, 4913}) {
    std::vector<std::atomic<int>> runs(count);
    Jobs::ParallelFor(count, 1, [&](size_t i) { ++runs[i]; });
    ASSERT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& n) { return n == 1; })) << count;
  }
  EXPECT_THROW(Jobs::ParallelFor(64, 100, [](size_t) { throw std::range_error("too far"); }),
               std::range_error);
}

TEST_F(JobThreads, RaysOnThePoolFindWhatEachFindsAlone) {
  for (int round = 0; round < 20; ++round) {
    // New walls in every round, so that the rays of a batch are the first to look at them, all at once.
    const float x = float(round) * 20;
    for (int i = 0; i < 8; ++i) AddWall({{x + float(i), 0, 0}, {x + float(i) + 0.6f, 1 + float(i % 3), 4}});
    std::vector<Physics::RayQuery> rays;
    for (int i = 0; i < 400; ++i)
      rays.push_back({{{x + float(i) * 0.021f, 5, float(i % 7) * 0.5f}, -kUp}, 10});

    const auto found = Physics::RaycastEach(rays);
    ASSERT_EQ(found.size(), rays.size());
    for (size_t i = 0; i < rays.size(); ++i) {
      const auto alone = Physics::Raycast(rays[i].ray, rays[i].distance);
      ASSERT_EQ(found[i].has_value(), alone.has_value()) << i;
      if (!alone) continue;
      ASSERT_EQ(found[i]->point, alone->point) << i;
    }
  }
}

}  // namespace
}  // namespace Engine
