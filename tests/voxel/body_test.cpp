#include <cfloat>
#include <map>
#include <ranges>

#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_shape.h"
#include "tests/support/engine_test.h"
#include "tests/support/scenes/yard.h"
#include "tests/voxel/shooting_range.h"
#include "tests/voxel/sides.h"
#include "voxel/baking/vox_file.h"
#include "voxel/body/voxel_object_initer.h"
#include "voxel/structure/find_connected_components_job.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct Box {
  Int3 min;
  Int3 size;
};

/// In patches of many colours. Baking centres it on x and z.
std::shared_ptr<const BakedModel> ModelOf(const std::vector<Box>& boxes) {
  VoxFile file;
  for (int i = 0; i < 256; ++i) file.palette[i] = {uint8_t(i * 4), 0, 0};
  for (const auto [min, size] : boxes) {
    for (int i = 0; i < size.x * size.y * size.z; ++i) {
      const Int3 cell = min + Int3(i % size.x, i / size.x % size.y, i / size.x / size.y);
      file.voxels.push_back(
          {uint8_t(cell.x), uint8_t(cell.y), uint8_t(cell.z), uint8_t(cell.x / 3 + cell.y / 2 + cell.z)});
    }
  }
  return Bake(file);
}

/// Beams and slabs at random: some on the ground, some on each other and some in the air.
std::shared_ptr<const BakedModel> RandomBuilding(RandomStream& random) {
  std::vector<Box> boxes;
  for (int i = 0; i < 24; ++i) {
    Box box;
    for (int axis = 0; axis < 3; ++axis) {
      box.min[axis] = i < 3 && axis == 1 ? 0 : random.Range(0, 22);
      box.size[axis] = axis == (i + 1) % 3 ? random.Range(10, 30) : random.Range(1, 7);
    }
    boxes.push_back(box);
  }
  return ModelOf(boxes);
}

/// The furthest that a corner of a chunk's mesh lies outside the solid that the body bumps into with.
float CornersOutsideSolid(const VoxelObject& body) {
  float furthest = 0;
  for (const auto& child : body.Object().Children()) {
    const CollisionData& shape = child->Get<Collider>().Shape();
    if (!shape) continue;
    const MeshData& mesh = child->Child(0).Get<MeshRenderer>().GetMesh()->Data();
    std::vector<Vec3> corners;
    for (const GridQuad quad : mesh.quads)
      std::ranges::copy(CornersOf(quad, mesh.cellSize), std::back_inserter(corners));
    furthest = std::max(furthest, FurthestOutsideSolid(*shape, corners));
  }
  return furthest;
}

/// How far a point of the body's space lies within its solid voxels, up to two of them.
float DepthInVoxels(const ChunkMap& chunks, Vec3 point) {
  const auto solid = [&](Int3 cell) { return chunks.At(cell).Type != 0; };
  const Int3 cell = ChunkUtil::GetCell(point);
  if (!solid(cell)) return 0;
  float depth = 2 * ChunkConfig::VoxelScale;
  for (int i = 0; i < 125; ++i) {
    const Int3 near = cell + Int3(i % 5, i / 5 % 5, i / 25) - 2;
    if (solid(near)) continue;
    const Vec3 corner = ChunkUtil::GetCorner(near);
    const Vec3 nearest = glm::clamp(point, corner, corner + ChunkConfig::VoxelScale);
    depth = std::min(depth, glm::distance(point, nearest));
  }
  return depth;
}

/// How deep a box whose corner is at its object's origin lies in a body's voxels: as far as a point of its
/// sides lies within them, or a corner of theirs within the box.
float DepthInVoxels(const VoxelObject& body, const SceneObject& box, Vec3 size) {
  const auto toBody = [&](Vec3 local) {
    return body.Object().InverseTransformPoint(box.TransformPoint(local));
  };
  float depth = 0;
  constexpr int kSteps = 8;
  for (int i = 0; i < 6 * (kSteps + 1) * (kSteps + 1); ++i) {
    const int axis = i / 2 % 3;
    Vec3 share;
    share[axis] = float(i % 2);
    share[(axis + 1) % 3] = float(i / 6 % (kSteps + 1)) / kSteps;
    share[(axis + 2) % 3] = float(i / 6 / (kSteps + 1)) / kSteps;
    depth = std::max(depth, DepthInVoxels(body.Chunks(), toBody(share * size)));
  }

  Bounds reach{Vec3(FLT_MAX), Vec3(-FLT_MAX)};
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner = toBody(size * Vec3(float(i & 1), float(i >> 1 & 1), float(i >> 2)));
    reach = {glm::min(reach.min, corner), glm::max(reach.max, corner)};
  }
  const Int3 low = ChunkUtil::GetCell(reach.min);
  const Int3 extent = ChunkUtil::GetCell(reach.max) - low + 2;
  for (int i = 0; i < extent.x * extent.y * extent.z; ++i) {
    const Int3 corner = low + Int3(i % extent.x, i / extent.x % extent.y, i / extent.x / extent.y);
    bool touchesSolid = false;
    for (int j = 0; j < 8; ++j)
      touchesSolid |= body.Chunks().At(corner - Int3(j & 1, j >> 1 & 1, j >> 2)).Type != 0;
    if (!touchesSolid) continue;
    const Vec3 local = box.InverseTransformPoint(body.Object().TransformPoint(ChunkUtil::GetCorner(corner)));
    const Vec3 inside = glm::min(local, size - local);
    depth = std::max(depth, std::min({inside.x, inside.y, inside.z}));
  }
  return depth;
}

class Bodies : public EngineTest, public ShootingRange {
 protected:
  /// The one that registered so many bodies after the building.
  VoxelObject& Body(size_t index) const { return *Master().Components.at(index); }

  static RigidBody& RigidbodyOf(const VoxelObject& body) { return body.Object().Get<RigidBody>(); }

  /// Rebuilds what was damaged, in a frame in which no time passes.
  void Rebuild() { app->Step(0); }

  /// The world height of the lowest corner of its voxels.
  static float LowestPoint(const VoxelObject& body) {
    float lowest = std::numeric_limits<float>::max();
    for (const auto& [cell, uv] : CellsOf(body.Chunks())) {
      for (const int corner : {0, 1, 2, 3, 4, 5, 6, 7}) {
        const Int3 offset(corner & 1, corner >> 1 & 1, corner >> 2);
        lowest = std::min(lowest, body.Object().TransformPoint(ChunkUtil::GetCorner(cell + offset)).y);
      }
    }
    return lowest;
  }

  int VoxelsLeft() const {
    int count = 0;
    for (const Ref<VoxelObject>& body : Master().Components) count += body->Chunks().SolidCount();
    return count;
  }

  /// Every voxel of every body, as a cell of the grid of `frame`.
  Cells AllCellsIn(const SceneObject& frame) const {
    Cells all;
    for (const Ref<VoxelObject>& body : Master().Components) {
      for (const auto& [cell, uv] : CellsOf(body->Chunks())) {
        const Vec3 centre =
            frame.InverseTransformPoint(body->Object().TransformPoint(ChunkUtil::GetCentre(cell)));
        if (glm::distance(centre, ChunkUtil::GetCentre(ChunkUtil::GetCell(centre))) > 1e-3f)
          ADD_FAILURE() << "Off the grid";
        all[ChunkUtil::GetCell(centre)] = uv;
      }
    }
    return all;
  }

  /// As a flood fill of the chunk finds them, in the same order, unwelded unless it stands on row 0.
  static void ExpectComponentsAsFound(const Chunk& chunk) {
    const std::vector<ChunkComponent> found = FindConnectedComponentsJob{chunk}.Execute();
    ASSERT_EQ(chunk.ChunkComponents.size(), found.size());
    for (size_t i = 0; i < found.size(); ++i) {
      const ChunkComponent& kept = chunk.ChunkComponents[i];
      EXPECT_TRUE(
          std::ranges::equal(kept.Runs(), found[i].Runs(),
                             [](VOX::Run a, VOX::Run b) { return a.row == b.row && a.bits == b.bits; }))
          << "component " << i << " of chunk " << chunk.Cell.x << ", " << chunk.Cell.y << ", "
          << chunk.Cell.z;
      EXPECT_TRUE(!kept.IsWelded() || chunk.Cell.y == 0);
    }
  }

  /// Shoots the building and then its bodies at random, and lets the consequences of each shot play out over
  /// ten frames.
  void ShootAtRandom(
      RandomStream& random, int shots, const std::function<void()>& afterEachShot,
      const std::function<void()>& afterEachFrame = [] {}) {
    for (int shot = 0; shot < shots; ++shot) {
      const VoxelObject& target = Body(shot == 0 ? 0 : random.Range(0, int(Master().Components.size())));
      const Cells cells = CellsOf(target.Chunks());
      if (cells.empty()) continue;
      Shoot(target, std::next(cells.begin(), random.Range(0, int(cells.size())))->first, random.Range(2, 8));
      for (int frame = 0; frame < 10; ++frame) {
        Step();
        afterEachFrame();
      }
      afterEachShot();
    }
  }

  void ExpectSound(const VoxelObject& body) const {
    const Cells cells = CellsOf(body.Chunks());
    ASSERT_EQ(body.Object().Children().size(), body.Chunks().Count());
    if (cells.empty()) return;
    EXPECT_EQ(CountGroups(cells), 1);
    EXPECT_TRUE(body.IsDynamic() || cells.begin()->first.y == 0);
    EXPECT_NE(RigidbodyOf(body).IsKinematic(), body.IsDynamic());

    Cells drawn;
    for (const auto& child : body.Object().Children()) {
      const Chunk& chunk = *body.Chunks().Find(glm::round(child->LocalPosition() / 3.2f));
      EXPECT_FALSE(chunk.IsDirty());
      EXPECT_GT(chunk.VoxelData.SolidCount(), 0);
      ExpectComponentsAsFound(chunk);
      const Mesh& mesh = *child->Child(0).Get<MeshRenderer>().GetMesh();
      AddSidesOf(drawn, mesh.Data(), chunk.Cell);
      EXPECT_EQ(child->Get<Collider>().IsConvex(), body.IsDynamic() && !mesh.IsEmpty());
      ExpectBakedFrom(child->Get<Collider>().Shape(), mesh.Data(), body.IsDynamic());
    }
    EXPECT_TRUE(ShowsCells(drawn, cells, Master().Colors()));
  }

  /// Every corner of every triangle of a surface, in the order the surface keeps them.
  static std::vector<btVector3> TrianglesOf(const Surface& surface) {
    struct Gather final : btTriangleCallback {
      void processTriangle(btVector3* triangle, int, int) override {
        corners.insert(corners.end(), triangle, triangle + 3);
      }
      std::vector<btVector3> corners;
    } gather;
    const btVector3 far(1e6f, 1e6f, 1e6f);
    surface.processAllTriangles(&gather, -far, far);
    return gather.corners;
  }

  /// That a collider's shape is just what baking the mesh afresh makes: the same triangles, and a solid
  /// that reaches as far in every direction.
  static void ExpectBakedFrom(const CollisionData& shape, const MeshData& mesh, bool convex) {
    const CollisionData fresh = BakeMesh(mesh, convex);
    ASSERT_EQ(shape == nullptr, fresh == nullptr);
    if (fresh == nullptr) return;
    EXPECT_EQ(TrianglesOf(shape->surface), TrianglesOf(fresh->surface));
    ASSERT_EQ(shape->convex == nullptr, fresh->convex == nullptr);
    if (fresh->convex == nullptr) return;
    EXPECT_EQ(shape->solidCentre, fresh->solidCentre);
    for (int i = 0; i < 27; ++i) {
      const Int3 step = Int3(i % 3, i / 3 % 3, i / 9) - 1;
      const btVector3 direction(float(step.x), float(step.y), float(step.z));
      EXPECT_EQ(shape->convex->localGetSupportingVertex(direction),
                fresh->convex->localGetSupportingVertex(direction));
    }
  }
};
using BodyThreads = Bodies;

TEST_F(Bodies, ABuildingStandsOnTheGridWithAnObjectForEachChunk) {
  const VoxelObject& body = Build(ModelOf({{{0, 0, 0}, {40, 3, 40}}}), {1.13f, 5, -0.05f});

  EXPECT_LT(glm::distance(body.Object().Position(), Vec3(1, 0, -0.2f)), 1e-5f);
  EXPECT_EQ(body.VoxelStartSize(), 4800);
  const SceneObject& chunk = *body.Object().FindDescendant("int3(1, 0, -2)");
  EXPECT_EQ(chunk.LocalPosition(), Vec3(3.2f, 0, -6.4f));
  EXPECT_EQ(chunk.Layer(), GameConfig::ChunkCollisionLayer);
  ExpectSound(body);
}

TEST_F(BodyThreads, RandomBuildingsStaySoundWhileTheyAreShotAndFall) {
  for (const uint64_t seed : {1, 2, 3}) {
    RandomStream random(seed);
    const int start = Build(RandomBuilding(random), {float(seed) * 50, 0, 0}).VoxelStartSize();
    ShootAtRandom(
        random, 12,
        [&] {
          Rebuild();  // What broke off in the last frame falls from the next.
          for (const Ref<VoxelObject>& body : Master().Components) ExpectSound(*body);
        },
        [&] { ASSERT_EQ(VoxelsLeft(), Master().CurrentSize); });
    EXPECT_LT(VoxelsLeft(), start);
    EXPECT_GT(Master().Components.size(), 1);
  }
  EXPECT_FALSE(log.Contains("WTF"));
}

TEST_F(BodyThreads, EveryCornerOfAFallingPieceLiesWithinItsSolid) {
  std::map<const VoxelObject*, float> outside;
  for (const uint64_t seed : {11, 12, 13, 14, 15, 16, 17, 18}) {
    RandomStream random(seed);
    Build(RandomBuilding(random), {float(seed) * 50, 0, 0});
    ShootAtRandom(random, 12, [&] {
      Rebuild();
      for (const Ref<VoxelObject>& body : Master().Components) {
        if (body->IsDynamic())
          outside[body.Get()] = std::max(outside[body.Get()], CornersOutsideSolid(*body));
      }
    });
  }
  const auto far = std::ranges::count_if(outside, [](const auto& entry) { return entry.second > 0.01f; });
  EXPECT_EQ(far, 0) << "of " << outside.size() << " pieces, the furthest corner "
                    << std::ranges::max(outside | std::views::values) << " outside";
  EXPECT_GT(outside.size(), 50);
}

TEST_F(Bodies, BoxesDroppedIntoCratersComeToRestOnTheirRoughFloors) {
  VoxelObject& ground = Build(ModelOf({{{0, 0, 0}, {90, 20, 90}}}));
  const Int3 low = CellsOf(ground.Chunks()).begin()->first;
  RandomStream random(5);
  std::vector<Vec3> craters;
  for (int i = 0; i < 9; ++i) {
    const Int3 centre = low + Int3(15 + i % 3 * 30, 19, 15 + i / 3 * 30);
    Shoot(ground, centre, random.Range(7, 12));
    craters.push_back(ground.Object().TransformPoint(ChunkUtil::GetCentre(centre)));
  }
  Step();

  // In waves, so that they land on the floors rather than on each other. Boxes, and boxes whose solid is a
  // hull, one to a crater: a heap of hulls rocks long after it has come to rest, and a hull on an edge takes
  // longer.
  struct Kind {
    bool hull;
    int toACrater;
    int waves;
    float seconds;  ///< For a wave to come to rest: a body sleeps after two quiet seconds, and a wave of
                    ///< boxes takes about three here, and a little longer on Arm.
  };
  int boxes = 0;
  int deep = 0;
  float deepest = 0;
  for (const Kind kind : {Kind{false, 4, 12, 8}, Kind{true, 1, 24, 8}}) {
    for (int wave = 0; wave < kind.waves; ++wave) {
      std::vector<std::pair<Ref<RigidBody>, Vec3>> dropped;
      for (const Vec3 crater : craters) {
        for (int i = 0; i < kind.toACrater; ++i) {
          const Vec3 size = Vec3(random.Range(1, 5), random.Range(1, 5), random.Range(1, 5)) * 0.2f;
          const Vec3 offset(random.Range(-1.2f, 1.2f), random.Range(1.0f, 2.0f), random.Range(-1.2f, 1.2f));
          RigidBody& box = Testing::Yard::AddPiece(crater + offset, size, kind.hull);
          box.Object().SetRotation(FromEuler({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0}));
          dropped.emplace_back(box, size);
        }
      }
      const auto settled = [&] {
        return std::ranges::all_of(dropped, [](auto& box) { return box.first->IsSleeping(); });
      };
      EXPECT_TRUE(RunUntil(settled, kind.seconds)) << (kind.hull ? "hulls" : "boxes") << ", wave " << wave;
      for (const auto& [box, size] : dropped) {
        const float depth = DepthInVoxels(ground, box->Object(), size);
        ++boxes;
        deep += int(depth > 0.05f);
        deepest = std::max(deepest, depth);
        box->Object().Destroy();
      }
    }
  }
  EXPECT_EQ(deep, 0) << "of " << boxes << " boxes, the deepest " << deepest << " in the voxels";
}

TEST_F(Bodies, PiecesKeepTheirPlacesAndColoursAlsoFromARotatedBody) {
  RandomStream random(4);
  VoxelObject& body = Build(RandomBuilding(random));
  body.Object().SetPose({3, 40, -2}, FromEuler({20, 130, 75}));
  effects->SliceY(body, 17);
  const Cells before = CellsOf(body.Chunks());

  Rebuild();

  EXPECT_EQ(int(Master().Components.size()), CountGroups(before));
  EXPECT_TRUE(AllCellsIn(body.Object()) == before);
}

TEST_F(Bodies, APartOnTheGroundStandsAndOneInTheAirFallsOnWhatIsBelow) {
  VoxelObject& body = Build(ModelOf({{{0, 0, 0}, {2, 2, 2}}, {{20, 0, 0}, {10, 26, 10}}}));
  effects->SliceY(body, 20);
  Rebuild();

  ASSERT_EQ(Master().Components.size(), 3);
  EXPECT_EQ(body.Chunks().SolidCount(), 2000);
  EXPECT_EQ(Body(1).Object().Name(), "Building_Part");
  EXPECT_TRUE(RigidbodyOf(Body(1)).IsKinematic());
  EXPECT_FLOAT_EQ(RigidbodyOf(Body(2)).Mass(), 100);
  // The piece that falls stands through the frame of the break, and falls from the next.
  EXPECT_TRUE(RigidbodyOf(Body(2)).IsKinematic());
  Rebuild();
  ExpectSound(Body(2));

  Run(0.15f);
  EXPECT_EQ(LowestPoint(Body(1)), 0);
  EXPECT_LT(LowestPoint(Body(2)), 4.15f);
  Run(2);
  EXPECT_NEAR(LowestPoint(Body(2)), 4, 0.15f);
}

TEST_F(Bodies, ABuildingThatLosesTheGroundFallsHeavilyAndBreaksUp) {
  VoxelObject& body = Build(ModelOf({{{0, 0, 0}, {20, 40, 20}}}));
  for (int row = 0; row < 16; ++row) effects->SliceY(body, row);
  Rebuild();

  EXPECT_EQ(RigidbodyOf(body).Mass(), 1 + 8 * 4096);
  ExpectSound(body);
  EXPECT_THAT(senses->shakes, IsEmpty());

  ASSERT_TRUE(RunUntil([&] { return VoxelsLeft() < 20 * 24 * 20; }, 2));
  EXPECT_EQ(std::ranges::count(senses->sounds, "VoxelImpactSFX"), 1);
  EXPECT_THAT(senses->shakes, Contains(1));
}

TEST_F(Bodies, AVoxelTakenFromAChunksBorderUncoversTheSideNextDoor) {
  // The cube's chunks meet at x = 0, y = 16 and z = 0. Each blast takes what there is of a cross of
  // seven voxels at the surface: one of them on a border, none of the chunk across it.
  const struct {
    const char* border;
    Int3 centre;
  } cases[] = {
      {"right", {-2, 31, 8}}, {"left", {1, 31, 8}},     {"up", {15, 14, 8}},
      {"down", {15, 17, 8}},  {"forward", {8, 31, -2}}, {"back", {8, 31, 1}},
  };
  for (int i = 0; i < std::ssize(cases); ++i) {
    SCOPED_TRACE(cases[i].border);
    const VoxelObject& body = Build(ModelOf({{{0, 0, 0}, {32, 32, 32}}}), {float(i) * 20, 0, 0});
    Shoot(body, cases[i].centre, 1);
    Rebuild();
    ASSERT_EQ(body.Chunks().SolidCount(), 32 * 32 * 32 - 6);
    ExpectSound(body);
  }
}

TEST_F(Bodies, APieceIsHeavyFromAFixedMassOfItsVoxels) {
  // A block floats beside a single grounded voxel, so the first rebuild breaks it off, and it drops a
  // storey.
  const struct {
    int height;  ///< Of a block of 20 × 10 voxels.
    bool isHeavy;
  } cases[] = {{12, false}, {13, true}};
  for (int i = 0; i < std::ssize(cases); ++i) {
    SCOPED_TRACE(cases[i].height);
    senses->sounds.clear();
    senses->shakes.clear();
    VoxelObject& body = Build(ModelOf({{{0, 0, 0}, {1, 1, 1}}, {{4, 10, 0}, {20, cases[i].height, 10}}}),
                              {float(i) * 30, 0, 0});
    body.IsDirt = true;
    Rebuild();
    ASSERT_EQ(Master().Components.size(), 2);
    EXPECT_FLOAT_EQ(RigidbodyOf(Body(1)).Mass(), float(200 * cases[i].height) * 0.2f);

    Run(1.5f);
    EXPECT_LT(VoxelsLeft(), 1 + 200 * cases[i].height);
    EXPECT_EQ(std::ranges::count(senses->sounds, "VoxelImpactSFX") > 0, cases[i].isHeavy);
    EXPECT_EQ(std::ranges::count(senses->shakes, 1) > 0, cases[i].isHeavy);
  }
}

TEST_F(Bodies, ALightPieceCrumblesQuietlyAndOnlyWhenItLandsHard) {
  const VoxelObject& building = Build(ModelOf({{{0, 0, 0}, {1, 1, 1}}}));
  const Cells block = CellsOf(Unpack(*ModelOf({{{0, 0, 0}, {10, 10, 10}}})));
  const auto drop = [&](Vec3 from) {
    std::vector<Int3> cells;
    for (const auto& entry : block) cells.push_back(entry.first);
    SceneObject& frame = SceneObject::Create("Frame");
    frame.SetPosition(from);
    auto& piece = SceneObject::Create("Piece").Add<VoxelObject>();
    piece.SetMaterial(building.GetMaterial());
    piece.InitCustom(cells, std::vector<Vec2>(cells.size()), frame, masterId, true);
    RigidbodyOf(piece).SetMass(float(cells.size()) * 0.2f);  // As a piece that breaks off gets.
    Run(1.5f);
    return piece.Chunks().SolidCount();
  };

  EXPECT_EQ(drop({10, 0.1f, 0}), 1000);
  EXPECT_LT(drop({20, 2, 0}), 1000);
  EXPECT_THAT(senses->shakes, Each(0));
  EXPECT_THAT(senses->sounds, Not(Contains("VoxelImpactSFX")));
}

TEST_F(Bodies, ATowerThatTopplesOverItsEdgeBreaksWhereItSlamsDown) {
  VoxelObject& body = Build(ModelOf({{{0, 0, 0}, {8, 61, 8}}}));
  effects->SliceY(body, 0);
  body.Object().SetPose({0, 0.08f, 0}, FromEuler({0, 0, 20}));
  Run(0.5f);
  ASSERT_EQ(VoxelsLeft(), 8 * 60 * 8);

  Run(3);
  EXPECT_LT(VoxelsLeft(), 8 * 60 * 8);
}

TEST_F(Bodies, AnImpactMayDeactivateTheBodiesThatCollide) {
  VoxelObject& body =
      Build(ModelOf({{{0, 0, 0}, {30, 4, 10}}, {{0, 14, 0}, {10, 5, 10}}, {{20, 14, 0}, {10, 5, 10}}}));
  body.IsDirt = true;
  Rebuild();
  manager->OnUpdatePercentDestroy.Subscribe(body, [&](float) { manager->DisableMainObj(); });

  ASSERT_TRUE(RunUntil([&] { return !body.Object().IsActive(); }, 2));
  const int left = VoxelsLeft();
  Run(0.5f);
  EXPECT_EQ(VoxelsLeft(), left);
  EXPECT_EQ(Master().CurrentSize, left);
}

TEST_F(Bodies, OneWithBuriedAndOneSidedChunksFallsOntoTheGround) {
  VoxelObject& body = Build(ModelOf({{{0, 0, 0}, {64, 48, 64}}}));
  effects->SliceY(body, 0);
  Run(1);
  EXPECT_NEAR(body.Object().Position().y, -0.2f, 0.1f);
}

TEST_F(Bodies, AddedCellsShowAfterARebuildAndDisposalEmptiesTheMeshes) {
  VoxelObject& body = Build(ModelOf({{{0, 0, 0}, {1, 16, 1}}}));
  body.AddCell({0, 16, 0}, {0.5f, 0.5f}, Voxel::kSolid);
  body.AddCell({-1, 16, 0}, {0.5f, 0.5f}, Voxel::kSolid);
  body.IsDirt = true;
  Rebuild();
  EXPECT_EQ(body.Chunks().SolidCount(), 18);
  EXPECT_EQ(body.Chunks().Count(), 3);
  ExpectSound(body);

  body.Dispose();
  EXPECT_TRUE(body.Object().Child(0).Child(0).Get<MeshRenderer>().GetMesh()->IsEmpty());
}

TEST_F(Bodies, OnlyTheMainBuildingCountsAsProgress) {
  VoxelObject& other = Build(ModelOf({{{0, 0, 0}, {4, 4, 4}}}), {30, 0, 0});
  VoxelObject& main = Build(ModelOf({{{0, 0, 0}, {10, 10, 10}}}));
  std::vector<float> shares;
  manager->OnUpdatePercentDestroy.Subscribe(main, [&](float share) { shares.push_back(share); });

  effects->SliceY(other, 3);
  effects->SliceY(main, 9);
  effects->SliceY(main, -1);
  Shoot(main, {0, 9, 0}, 1);  // Takes the one voxel below.
  Shoot(main, {0, 9, 0}, 1);
  Shoot(main, {0, 50, 0}, 1);
  EXPECT_THAT(shares, ElementsAre(0.1f, 0.101f, 0.101f));
  EXPECT_THAT(senses->shakes, ElementsAre(0.5f, 0.5f, 0.5f));

  manager->DisableMainObj();
  EXPECT_FALSE(main.Object().IsActive());
  EXPECT_TRUE(other.Object().IsActive());
}

TEST_F(Bodies, ABuildingWithoutVoxelsReportsNoShare) {
  auto model =
      std::make_shared<BakedModel>(BakedModel{.material = ModelOf({{{0, 0, 0}, {1, 1, 1}}})->material});
  manager->OnUpdatePercentDestroy.Subscribe(Build(model), [](float) { ADD_FAILURE(); });
  manager->OnVoxelObjectDestruction(masterId, 0);
}

TEST_F(Bodies, AnEmptiedBodyStaysPutUntilTheNextReportRemovesIt) {
  const Ref<VoxelObject> body = Build(ModelOf({{{0, 0, 0}, {4, 4, 4}}}));
  Shoot(*body, {0, 2, 0}, 9);
  Run(0.5f);
  EXPECT_EQ(body->Object().Position(), Vec3(0));
  ExpectSound(*body);

  manager->OnVoxelObjectDestruction(masterId, 0);
  Step();
  EXPECT_FALSE(body);
}

TEST_F(Bodies, OneThatWasNeverBakedComplainsWhenItGoes) {
  SceneObject::Create("Unused").Add<VoxelObject>().Object().Destroy();
  SceneObject& unbaked = SceneObject::Create("Unbaked");
  unbaked.Add<VoxelObject>();
  unbaked.Add<Runtime::VoxelObjectIniter>();
  unbaked.Destroy();
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("WTF Unbaked"));
}

}  // namespace
}  // namespace Testing
