/*
 * Checks the chunk grid, mesher, component search, piece extraction, blast and ray cast, largely
 * by setting a job's result beside a plainer account of the same cells. Put and Noise fill a
 * ChunkMap, a job reads or changes it, and CellsOf turns the map into a collection that can be
 * compared, merged or flood filled. Where a job takes cells out, the expected ones are gathered or
 * counted beforehand. Seeds are constants, so the random chunks do not vary between runs.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "tests/voxel/sides.h"
#include "voxel/destruction/explosion_job.h"
#include "voxel/destruction/raycast_voxel_job.h"
#include "voxel/structure/find_connected_components_job.h"
#include "voxel/structure/piece.h"

namespace Testing {
namespace {

using namespace ChunkUtil;
using testing::ElementsAre;

/// The second is just like the first, the third just unlike it, and the last differs in alpha alone.
constexpr std::array<Color32, 4> kTexels{{{100, 9, 9}, {105, 9, 9}, {106, 9, 9}, {100, 9, 9, 0}}};
const ColorSource kColors{kTexels, {4, 1}};

// Aims at the middle of the texel, where rounding cannot tip the lookup into its neighbour: texel
// 2 gives u = 2.5 / 4 = 0.625. The chunk is made on first use, and a second Put on a cell replaces
// its colour.
void Put(ChunkMap& chunks, Int3 cell, int texel = 0) {
  const Vec2 uv((float(texel) + 0.5f) / 4, 0.5f);
  chunks.FindOrAdd(GetChunkCell(cell)).VoxelData.Set(ToFlatIndex(GetLocalCell(cell)), {Voxel::kSolid, uv});
}

/// The eight chunks around the origin, with so great a share of their cells filled.
ChunkMap Noise(float density) {
  RandomStream random(7);
  ChunkMap chunks;
  // Five bits of i go to each axis: i = 33 is (1, 1, 0), which becomes (-15, -15, -16). The range
  // -16 to 15 puts chunks on both sides of zero.
  for (int i = 0; i < 32 * 32 * 32; ++i) {
    // A colour is drawn only for a filled cell, so another density shifts all later draws as well.
    if (random.Value() <= density) Put(chunks, Int3(i & 31, i >> 5 & 31, i >> 10) - 16, random.Range(0, 4));
  }
  return chunks;
}

// The key must name a chunk in the map, as the result of Find is dereferenced unchecked.
MeshData MeshOf(const ChunkMap& chunks, Int3 key = Int3(0)) {
  return ChunkMeshConstructJob{*chunks.Find(key), kColors}.Execute();
}

/// Whether the meshes of all the chunks together show just the outside of their cells.
bool ShowsAll(const ChunkMap& chunks) {
  Cells drawn;
  for (const auto& chunk : chunks.All()) AddSidesOf(drawn, MeshOf(chunks, chunk->Cell), chunk->Cell);
  return ShowsCells(drawn, CellsOf(chunks), kColors);
}

TEST(Grid, RoundsDownBelowZero) {
  // Division that truncates would put -17 in chunk -1; rounding down gives -2.
  EXPECT_EQ(GetChunkCell({-16, -17, 15}), Int3(-1, -2, 0));
  EXPECT_EQ(GetCell({-0.01f, 0, 0.19f}), Int3(-1, 0, 0));
  // The flat index counts x in ones, z in sixteens and y in 256s, so 256 * 3 + 16 * 2 + 1 is x =
  // 1, y = 3, z = 2.
  EXPECT_EQ(ToLocalPos(256 * 3 + 16 * 2 + 1), Int3(1, 3, 2));
}

TEST(Grid, ColourLookupStaysInsideTheTexture) {
  EXPECT_EQ(kColors.GetColor({-0.5f, 0}), (Color32{0, 0, 0, 255}));
  // On its own u = 0.5 means texel 2, yet the huge v has to end at texel 3, the last of the whole
  // texture.
  EXPECT_EQ(kColors.GetColor({0.5f, 1e30f}), kTexels.back());
}

TEST(Mesher, CoversEveryVisibleSideOnceInASimilarColour) {
  for (const float density : {0.05f, 0.5f, 0.95f, 1.0f}) {
    EXPECT_TRUE(ShowsAll(Noise(density))) << density;
  }
}

TEST(Mesher, FollowsEditsMadeAfterTheFirstMesh) {
  ChunkMap chunks = Noise(0.5f);
  // The meshes are dropped; building them matters only because the edits must come after a first
  // build.
  for (const auto& chunk : chunks.All()) MeshOf(chunks, chunk->Cell);

  // Cells are filled, emptied and given other colours, one by one and a row at a time.
  RandomStream random(3);
  for (int edit = 0; edit < 3000; ++edit) {
    const Int3 cell = Int3(random.Range(0, 32), random.Range(0, 32), random.Range(0, 32)) - 16;
    if (edit % 3 == 0) {
      Put(chunks, cell, random.Range(0, 4));
    } else {
      // The row is fixed by y and z, so the 16 bits run along x. Starting the random mask at 1
      // keeps it from being empty, so the edit names at least one cell.
      const Int3 local = GetLocalCell(cell);
      chunks.Find(GetChunkCell(cell))
          ->Edit({uint8_t(RowOf(local.y, local.z)), RowBits(random.Range(1, 1 << 16))});
    }
  }
  EXPECT_TRUE(ShowsAll(chunks));
}

TEST(Mesher, MergesSidesUpToTheFirstOfAnotherColour) {
  // Texels in a row and the top quads they should give. Reds of 100 and 105 merge, as do colours
  // differing in alpha alone, but 106 starts a new quad. In the last case the odd cell splits the
  // row in three, since equal colours on either side of it cannot join.
  const std::pair<std::vector<int>, int> cases[] = {
      {{0, 1}, 1}, {{0, 3}, 1}, {{0, 2}, 2}, {{0, 0, 2, 0, 0}, 3}};
  for (const Int3 step : {Right, Front}) {
    for (const auto& [texels, topQuads] : cases) {
      ChunkMap chunks;
      for (int i = 0; i < int(texels.size()); ++i) Put(chunks, step * i, texels[i]);
      EXPECT_EQ(std::ranges::count(MeshOf(chunks).quads, GridQuad::Face::Up, &GridQuad::GetFace), topQuads);
    }
  }
}

TEST(Mesher, TakesTheBestAndTheWorstChunk) {
  ChunkMap solid;
  ChunkMap checkerboard;
  // One colour lets each side of the solid chunk merge into a single quad, hence 6. The
  // checkerboard has 4096 / 2 = 2048 cells that share no side, so nothing merges: 2048 * 6 = 12288
  // quads, and as many components as cells.
  for (int index = 0; index < ChunkConfig::ChunkCubeSize; ++index) {
    const Int3 cell = ToLocalPos(index);
    Put(solid, cell);
    if ((cell.x + cell.y + cell.z) % 2 == 0) Put(checkerboard, cell);
  }
  EXPECT_EQ(MeshOf(solid).quads.size(), 6);
  EXPECT_EQ(MeshOf(checkerboard).quads.size(), 12288);
  EXPECT_EQ(FindConnectedComponentsJob{*checkerboard.All()[0]}.Execute().size(), 2048);
}

TEST(Components, AreWhatAPlainFloodFillFinds) {
  for (const float density : {0.2f, 0.35f, 0.8f}) {
    const ChunkMap chunks = Noise(density);
    Cells left = CellsOf(chunks);
    // The job searches a single chunk, so the flood fill must not wander into its neighbours.
    std::erase_if(left, [](const auto& entry) { return GetChunkCell(entry.first) != Int3(0); });

    // TakeConnected removes what it finds from left, so each round starts at the first cell not
    // yet claimed. This holds only if the job lists components by their first cell in that same
    // order. Anything the job missed is still in left at the end.
    for (const ChunkComponent& component : FindConnectedComponentsJob{*chunks.Find(Int3(0))}.Execute()) {
      ASSERT_FALSE(left.empty());
      const Cells expected = TakeConnected(left, left.begin()->first);
      ASSERT_EQ(component.VoxelCount(), int(expected.size()));
      for (const Int3 cell : component.Voxels()) ASSERT_TRUE(expected.contains(cell));
    }
    EXPECT_TRUE(left.empty());
  }
}

TEST(Components, ListTheirCellsBreadthFirst) {
  // The search starts at the lowest flat index, (5, 0, 0), and takes its neighbours above, right
  // and front before theirs. Going depth first would reach (4, 1, 0) before (6, 0, 0).
  const std::vector<Int3> cells{{5, 0, 0}, {5, 1, 0}, {6, 0, 0}, {5, 0, 1}, {4, 1, 0}, {7, 0, 0}};
  ChunkMap chunks;
  for (const Int3 cell : cells) Put(chunks, cell);
  EXPECT_EQ(FindConnectedComponentsJob{*chunks.All()[0]}.Execute().at(0).Voxels(), cells);
}

TEST(Components, KnowTheirIdsAndTheFacesTheyReach) {
  ChunkMap chunks;
  // The flat index is 14 * 16 + 15 = 239 here and 819 for the next cell, so this one is component
  // 0.
  Put(chunks, {15, 0, 14});
  Put(chunks, {3, 3, 3});
  const auto found = FindConnectedComponentsJob{*chunks.All()[0]}.Execute();

  // Ids are held to literal numbers, so a change in how they are derived fails here.
  EXPECT_EQ(found.at(1).Id(), -769849018);
  EXPECT_EQ(ChunkComponent({0, 0, 1}, 0, {}).Id(), 2095106978);
  // The right face is indexed by z with a bit for each y, the bottom face by x with a bit for each
  // z. The cell at z = 14 stops one short of the front face, which therefore has no value.
  EXPECT_EQ(found[0].RightFaceColumn().value()[14], 1);
  EXPECT_EQ(found[0].BotFaceColumn().value()[15], 1 << 14);
  EXPECT_FALSE(found[0].FrontFaceColumn());
}

/// Three columns in the chunk at the origin, the middle one on the ground and the outer two joined by a beam
/// in the chunk above, in colours of their own.
ChunkMap Gate(int beamHeight) {
  ChunkMap chunks;
  // The middle column has 11 cells and the outer ones 14 each. By lowest cell they become
  // components 0, 1 and 2 of the lower chunk: the middle, x = 1 and x = 9.
  for (int y = 0; y < 16; ++y) {
    if (y <= 10) Put(chunks, {5, y, 0}, 1);
    if (y >= 2) Put(chunks, {1, y, 0}, 2);
    if (y >= 2) Put(chunks, {9, y, 0}, 3);
  }
  for (int i = 0; i < 9 * beamHeight; ++i) Put(chunks, {1 + i % 9, 16 + i / 9, 0}, 0);
  // Components are found once all cells are in place, because TakePiece looks members up by their
  // ids.
  for (const auto& chunk : chunks.All())
    chunk->ChunkComponents = FindConnectedComponentsJob{*chunk}.Execute();
  return chunks;
}

TEST(Pieces, TakeWholeChunksAsTheyAreAndCopyTheRestAsAFloodFillFindsIt) {
  ChunkMap chunks = Gate(4);
  Chunk* lower = chunks.Find(Int3(0));
  Chunk* upper = chunks.Find(Up);
  const Cells before = CellsOf(chunks);
  // Out of order, as a search through the chunks may meet them.
  const ComponentGroup gate{.members = {{upper, upper->ChunkComponents[0].Id()},
                                        {lower, lower->ChunkComponents[2].Id()},
                                        {lower, lower->ChunkComponents[1].Id()}},
                            .voxelCount = 64};

  const std::optional<Piece> piece = TakePiece(gate, chunks);

  ASSERT_TRUE(piece);
  // The beam is all the upper chunk holds, so that very chunk changes maps. The lower one must
  // stay for the middle column, so its 28 cells are copied and the moved chunk is linked to the
  // copy.
  EXPECT_EQ(piece->chunks.Find(Up), upper);
  EXPECT_EQ(chunks.Find(Up), nullptr);
  EXPECT_EQ(upper->Neighbour(Face::Down), piece->chunks.Find(Int3(0)));

  Cells taken = CellsOf(piece->chunks);
  // The beam's 36 cells and the columns' 28 make 64, leaving 11 of 75. With these sizes, a merge
  // equal to the earlier cells means none was lost, doubled or recoloured.
  EXPECT_EQ(taken.size(), 64);
  Cells kept = CellsOf(chunks);
  EXPECT_EQ(kept.size(), 11);
  taken.merge(kept);
  EXPECT_TRUE(taken == before);

  // The members were listed in reverse, yet the copy's components must match a fresh search in
  // order, id and cells.
  const Chunk& copy = *piece->chunks.Find(Int3(0));
  const auto found = FindConnectedComponentsJob{copy}.Execute();
  ASSERT_EQ(copy.ChunkComponents.size(), 2);
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(copy.ChunkComponents[i].Id(), found[i].Id());
    EXPECT_EQ(copy.ChunkComponents[i].Voxels(), found[i].Voxels());
  }
  EXPECT_EQ(lower->ChunkComponents.size(), 1);
  EXPECT_TRUE(lower->NeedsComponents());
}

TEST(Pieces, ThatAreMostlyCopiedGoOntoAGridOfTheirOwnInAsFewChunksAsCanBe) {
  ChunkMap chunks = Gate(1);
  Chunk* lower = chunks.Find(Int3(0));
  Chunk* upper = chunks.Find(Up);
  const ComponentGroup gate{.members = {{lower, lower->ChunkComponents[1].Id()},
                                        {upper, upper->ChunkComponents[0].Id()},
                                        {lower, lower->ChunkComponents[2].Id()}},
                            .voxelCount = 37};

  const std::optional<Piece> piece = TakePiece(gate, chunks);

  ASSERT_TRUE(piece);
  // Only 9 of the 37 cells fill a whole chunk. Moving the corner (1, 2, 0) to the new origin
  // leaves a shape 9 by 15 by 1, which fits one chunk instead of straddling two.
  EXPECT_EQ(piece->origin, Int3(1, 2, 0));
  EXPECT_EQ(piece->chunks.Count(), 1);
  EXPECT_FALSE(piece->hasComponents);
  EXPECT_EQ(CellsOf(piece->chunks).size(), 37);
  EXPECT_EQ(CellsOf(chunks).size(), 11);
  EXPECT_EQ(chunks.Find(Up)->ChunkComponents.size(), 0);
}

TEST(Pieces, TakeNothingIfAMemberIsMissing) {
  ChunkMap chunks = Gate(1);
  Chunk* lower = chunks.Find(Int3(0));
  // The valid member comes first, so taking members as they are met would already have removed 14
  // of the 48 cells.
  const ComponentGroup stale{.members = {{lower, lower->ChunkComponents[1].Id()}, {lower, 12345}},
                             .voxelCount = 14};

  EXPECT_FALSE(TakePiece(stale, chunks));
  EXPECT_EQ(CellsOf(chunks).size(), 48);
  EXPECT_EQ(lower->ChunkComponents.size(), 3);
}

TEST(ExplosionJob, RemovesExactlyTheBallInOrderAndThrowsItOutward) {
  // Lies in cell (-2, 0, 2) but off its centre, (-0.3, 0.1, 0.5). On the centre, the direction to
  // that voxel would have no length to normalize.
  const Vec3 point(-0.25f, 0.13f, 0.5f);
  // The radius counts cells: -1 removes none, 0 just the cell hit, and 40 all of them, the
  // farthest corner being about 29.5 away.
  for (const int radius : {-1, 0, 1, 7, 40}) {
    ChunkMap chunks = Noise(1);
    Cells ball = CellsOf(chunks);
    std::erase_if(ball, [&](const auto& entry) {
      return glm::distance(Vec3(entry.first), Vec3(-2, 0, 2)) > float(radius) + 0.001f;
    });

    ExplosionJob blast{chunks, kColors, point, radius, Xorshift(1)};
    const auto removed = blast.Execute();

    EXPECT_EQ(chunks.SolidCount(), 32 * 32 * 32 - int(ball.size()));
    EXPECT_TRUE(std::ranges::equal(removed, ball, [&](const RemovedVoxel& voxel, const auto& entry) {
      // The outward part of the force must lie between a tenth and the whole of the peak, which is
      // 840 for radius 7 and capped at 4000 for radius 40.
      const float push = glm::dot(blast.ForceOn(voxel), glm::normalize(voxel.centre - point));
      const float most = std::min(120.0f * float(radius), 4000.0f);
      return GetCell(voxel.centre) == entry.first && voxel.color == kColors.GetColor(entry.second) &&
             push >= most * 0.099f && push <= most * 1.001f;
    })) << radius;
  }
}

TEST(ExplosionJob, PicksDistinctDebris) {
  // Asking for 5 out of 3 yields each index once. In the larger draw, a highest pick above 2400
  // shows that the choice reaches the end of the range.
  EXPECT_THAT((GetRandomIndicesJob{5, 3, 1}.Execute()), ElementsAre(0, 1, 2));

  const std::vector<int> picked = GetRandomIndicesJob{1000, 2500, 1}.Execute();
  const std::set<int> distinct(picked.begin(), picked.end());
  EXPECT_EQ(distinct.size(), 1000);
  EXPECT_THAT(*distinct.rbegin(), testing::AllOf(testing::Gt(2400), testing::Lt(2500)));
}

TEST(RaycastVoxelJob, FindsTheFirstSolidVoxelWithinAHundredSteps) {
  ChunkMap chunks;
  // From cell 0 this is 99 cells away and is hit, with its centre at -99 * 0.2 + 0.1 = -19.7.
  // Starting from x = 0.3, in cell 1, makes it 100 and out of reach.
  Put(chunks, {-99, 0, 0});
  EXPECT_NEAR((RaycastVoxelJob{chunks, Vec3(0.1f), Left}.Execute().pos.x), -19.7f, 1e-4f);
  EXPECT_FALSE((RaycastVoxelJob{chunks, {0.3f, 0.1f, 0.1f}, Left}.Execute().hit));
}

}  // namespace
}  // namespace Testing
