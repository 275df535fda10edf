/*
 * Tests how pooled copies are lent, returned and reset, both through the static pool of
 * `PoolSupporter` and through a `PoolBase` that its caller owns. The shared template puts a
 * `Ticker` on each copy, and the count it keeps in the fixture shows whether copies still take
 * steps.
 */
#include "engine/scene/world.h"
#include "framework/pools/pool_base.h"
#include "framework/pools/pool_supporter.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Pavok;

struct Ticker final : Component {
  explicit Ticker(int* ticks) : ticks(ticks) {}
  void OnUpdate() override { ++*ticks; }
  int* ticks;
};

class Pools : public EngineTest {
 protected:
  Template Pooled(PoolSupporter::Settings settings = {}) {
    return {"Pooled", [this, settings](SceneObject& root) {
              root.Add<PoolSupporter>(settings);
              root.Add<Ticker>(&ticks);
            }};
  }

  int ticks = 0;
};

TEST_F(Pools, TheOldestComesBackFirstAndOnlyOnce) {
  const Template prefab = Pooled();
  PoolSupporter& first = PoolSupporter::Spawn(prefab);
  PoolSupporter& second = PoolSupporter::Spawn(prefab);
  second.ToPool();
  // The repeated return must add no second entry, or the last spawn below would yield `second`
  // again instead of `first`.
  second.ToPool();
  PoolSupporter::AllObjectReturnPool();

  // Another `Template` object, though built alike, must not be served from the pool of `prefab`.
  EXPECT_NE(&PoolSupporter::Spawn(Pooled()), &second);
  EXPECT_EQ(&PoolSupporter::Spawn(prefab), &second);
  EXPECT_EQ(&PoolSupporter::Spawn(prefab), &first);
}

TEST_F(Pools, EachSpawnGetsTheWholeTimer) {
  const Template prefab = Pooled({.timer = 1});
  PoolSupporter& copy = PoolSupporter::Spawn(prefab);
  const Ref<PoolSupporter> unpooled = PoolSupporter::Spawn(Pooled({.enablePooling = false}));
  Run(0.6f);
  copy.ToPool();
  PoolSupporter::Spawn(prefab);
  Run(0.9f);
  // 1.5 s have passed since the first spawn but only 0.9 s since the second, so the 1 s timer must
  // have started over. The next 0.2 s take it to 1.1 s.
  EXPECT_TRUE(copy.Object().IsActive());
  EXPECT_FALSE(unpooled);
  Run(0.2f);
  EXPECT_FALSE(copy.Object().IsActive());
}

TEST_F(Pools, NothingTakesAStepAfterAReset) {
  const Template prefab = Pooled();
  const Ref<PoolSupporter> flying = PoolSupporter::Spawn(prefab);
  Step();
  PoolSupporter::ResetPool();
  Step();
  // The one tick comes from the step before the reset.
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(flying);
  EXPECT_TRUE(PoolSupporter::Spawn(prefab).Object().IsActiveInHierarchy());
}

TEST_F(Pools, ATemplateWithoutItsComponentIsRefusedAndLeavesNoCopy) {
  const Template plain("Plain", [this](SceneObject& root) { root.Add<Ticker>(&ticks); });
  EXPECT_THAT([&] { PoolSupporter::Spawn(plain, Vec3(1)); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("Plain")));
  Step(2);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(Shared<World>().Root().FindDescendant("Plain"), nullptr);
}

TEST_F(Pools, AnOwnedPoolLendsWhatItHasBeforeItMakesMore) {
  const Template prefab = Pooled({.autoReturn = false});
  SceneObject& holder = SceneObject::Create("Holder");
  PoolBase<Ticker> pool;
  pool.Prewarm(prefab, holder, 2);
  Ticker& first = pool.Get(prefab, holder);
  first.Object().SetLocalPosition(kUp);
  pool.Return(first);
  // `first` went back behind the other copy that `Prewarm` made, which is still waiting to be
  // lent.
  EXPECT_NE(&pool.Get(prefab, holder), &first);
  EXPECT_EQ(&pool.Get(prefab, holder), &first);
  EXPECT_EQ(first.Object().LocalPosition(), Vec3(0));
  EXPECT_EQ(holder.Children().size(), 2);

  pool.ReturnAll();
  Step();
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace Testing
