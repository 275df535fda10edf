/*
 * Runs debris through the engine: batches of fragments become particles in pooled emitters, a
 * blast on a baked body throws its voxels, and a supplier lends out a body and takes it back. The
 * fixture's helpers spawn fragments and reach the emitters, while Step and Run move time on, so
 * the checks depend on how much has passed.
 */
#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"
#include "tests/voxel/shooting_range.h"
#include "voxel/baking/vox_file.h"
#include "voxel/debris/fragment_supplier.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class Debris : public EngineTest, public ShootingRange {
 protected:
  void Spawn(size_t count, float lifetime) const {
    debris->SpawnFragments(std::vector(count, Vec3(0, 5, 0)), std::vector(count, Vec3(180, 0, 0)),
                           std::vector<Color32>(count), std::vector(count, lifetime));
  }

  ParticleSystem& Emitter(size_t index) const { return debris->Object().Child(index).Get<ParticleSystem>(); }
};

TEST_F(Debris, AFramesBatchesShareOneEmitterAndOneSound) {
  Step();
  // Both batches arrive before the next Step and so belong to one frame. After 0.7 seconds the
  // 3000 short-lived particles are gone and the 400 that last a second remain.
  Spawn(3000, 0.5f);
  Spawn(400, 1);
  Step();

  ASSERT_EQ(Emitter(0).Particles().size(), 3400);
  EXPECT_EQ(Emitter(0).Particles().back().velocity.x, 1);
  EXPECT_EQ(Emitter(0).GetSettings().maxCollisionShapes, 500);
  Run(0.7f);
  EXPECT_EQ(Emitter(0).Particles().size(), 400);
  EXPECT_THAT(senses->sounds, ElementsAre("SmallVoxelFall"));
}

TEST_F(Debris, ThePoolGrowsOnlyWhileEveryEmitterIsBusy) {
  // Each frame's particle outlives the round's remaining frames, so eleven emitters are needed at
  // once. Run(1) then lets them all finish, and the second round must reuse them for the count to
  // stay at 11.
  for (int round = 0; round < 2; ++round) {
    for (int frame = 0; frame < 11; ++frame) {
      Spawn(1, 0.5f);
      Step();
    }
    EXPECT_EQ(debris->Object().Children().size(), 11);
    Run(1);
  }
}

TEST_F(Debris, ABlastThrowsAThousandAtMostOutwardFromWhereTheBodyIs) {
  VoxFile cube;
  cube.palette[0] = {1, 2, 3};
  for (int i = 0; i < 4096; ++i)
    cube.voxels.push_back({uint8_t(i & 15), uint8_t(i >> 4 & 15), uint8_t(i >> 8), 0});
  VoxelObject& body = Build(Bake(cube));
  // Moved and turned, so that a position or direction left in the body's own space fails the
  // checks below.
  body.Object().SetPose({10, 20, 30}, FromEuler({0, 90, 180}));
  const Vec3 centre = body.Object().TransformPoint({0, 1.6f, 0});

  effects->DoExplosion(centre, 20, 0);
  // No time passes, so the particles are still where they were thrown from.
  app->Step(0);

  ASSERT_EQ(Emitter(0).Particles().size(), 1000);
  for (const Particle& particle : Emitter(0).Particles()) {
    // The dot product of unit vectors above 0.999 allows about 2.6 degrees off the line from the
    // centre.
    ASSERT_GT(glm::dot(glm::normalize(particle.velocity), glm::normalize(particle.position - centre)),
              0.999f);
    ASSERT_EQ(particle.color, cube.palette[0]);
    ASSERT_NEAR(particle.lifetime, 1.5f, 0.5f);
  }
}

TEST_F(Debris, ALentBodyComesBackWhenItsTimeIsUpAndLeavesAgainAtRest) {
  const Template body("Fragment", [](SceneObject& root) {
    root.Add<Collider>(BakeBox({Vec3(0), Vec3(0.2f)}));
    root.Add<VoxelFragment>(VoxelFragment::Parts{root.Add<MeshRenderer>(), root.Add<RigidBody>()});
  });
  auto& supplier = SceneObject::Create("Supplier")
                       .Add<Runtime::FragmentSupplier>(Runtime::FragmentSupplier::Settings{body, 1});

  VoxelFragment& fragment = supplier.GetFragment();
  fragment.SetPosition({0, 500, 0});
  fragment.AddForce({100, 0, 0});
  // Stops 0.1 seconds short of the lifetime; the next 0.2 go just past it.
  Run(fragment.LifeTime() - 0.1f);
  EXPECT_TRUE(fragment.Object().IsActive());
  EXPECT_GT(fragment.Position().x, 1);
  Run(0.2f);
  EXPECT_FALSE(fragment.Object().IsActive());

  // Velocity and rotation are read after the second loan, when nothing of the earlier push may
  // remain.
  EXPECT_EQ(&supplier.GetFragment(), &fragment);
  EXPECT_EQ(fragment.Body().Velocity(), Vec3(0));
  EXPECT_EQ(fragment.Object().Rotation(), kNoRotation);
}

}  // namespace
}  // namespace Testing
