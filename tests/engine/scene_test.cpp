/*
 * Pins down the order of component callbacks, the lifetime of scene objects, scene changes, the
 * transform hierarchy and event delivery. Probes placed on objects write their callbacks into the
 * fixture's journal. A test drives the application with Step and compares what Take returns, which
 * also empties the journal for the next check.
 */
#include "engine/base/event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

/// Writes down every callback that it gets.
class Probe final : public Component {
 public:
  Probe(Journal& journal, std::string name, int order = 0)
      : journal(journal), name(std::move(name)), order(order) {}

  std::function<void()> whenCreated;
  std::function<void()> whenDestroyed;

 private:
  void Note(const char* what, const std::function<void()>& then = {}) {
    // The entry is written before the hook runs, so a hook that throws still leaves its line in
    // the journal.
    journal.push_back(name + " " + what);
    if (then) then();
  }

  int ExecutionOrder() const override { return order; }
  void OnCreate() override { Note("create", whenCreated); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy", whenDestroyed); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }

  Journal& journal;
  std::string name;
  int order;
};

class Scene : public Testing::EngineTest {
 protected:
  // Ending the application still calls OnDisable and OnDestroy on living probes, which write
  // through their reference to journal. That member dies before the base class is torn down, so
  // the application has to end here.
  ~Scene() override { app.reset(); }

  Journal Take() { return std::exchange(journal, {}); }

  Journal journal;
};

MATCHER_P(IsNear, expected, "") {
  return glm::distance(arg, expected) < 1e-4f;
}

TEST_F(Scene, ATemplateIsBuiltWholeAndThenWokenInExecutionOrder) {
  const Template pair("Pair", [&](SceneObject& root) {
    root.Add<Probe>(journal, "a");
    // Order -100 comes before the default 0, so "b" wakes ahead of "a" although it was added later
    // and sits on a child.
    root.AddChild("Binding").Add<Probe>(journal, "b", -100);
    EXPECT_THAT(journal, IsEmpty());
  });
  SceneObject& root = pair.Instantiate();
  EXPECT_THAT(Take(), ElementsAre("b create", "b enable", "a create", "a enable"));

  Step();
  EXPECT_THAT(Take(), ElementsAre("b first", "a first", "b update", "a update", "b late", "a late"));

  // The child is switched off by itself as well, so switching the root back on wakes only "a". It
  // gets no second "create" or "first".
  root.Child(0).SetActive(false);
  root.SetActive(false);
  Step();
  root.SetActive(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("b disable", "a disable", "a enable", "a update", "a late"));
}

TEST_F(Scene, AnInactiveComponentIsCreatedInsideItsActivationOrNever) {
  SceneObject& root = Template("Windows", [&](SceneObject& top) {
                        for (const char* name : {"shown", "unused"}) {
                          // Switched off while the template is still being built, so neither probe
                          // has been created when Instantiate returns.
                          top.AddChild(name).Add<Probe>(journal, name).Object().SetActive(false);
                        }
                      }).Instantiate();
  root.Child(0).SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("shown create", "shown enable"));

  // "unused" was never active, so it gets no "destroy" either: that callback goes only to a
  // component that had its "create".
  root.SetActive(false);
  root.Destroy();
  Step();
  EXPECT_THAT(Take(), ElementsAre("shown disable", "shown destroy"));
}

TEST_F(Scene, DestructionWaitsForTheFrameAndRunsEveryCallbackBeforeFreeing) {
  const Ref<Probe> first = SceneObject::Create("First").Add<Probe>(journal, "a");
  const Ref<Probe> second = SceneObject::Create("Second").Add<Probe>(journal, "b");
  bool firstWasReachable = false;
  // Destroying the second object from inside the first one's callback must still take effect
  // within the same Step.
  first->whenDestroyed = [&] { second->Object().Destroy(); };
  second->whenDestroyed = [&] { firstWasReachable = bool(first); };

  first->Object().Destroy();
  first->Object().Destroy();
  EXPECT_TRUE(first);
  Step();

  EXPECT_TRUE(firstWasReachable);
  EXPECT_EQ(std::ranges::count(journal, "a destroy"), 1);
  // New objects are made before the stale references are tested, so a Ref that only remembered a
  // place could wrongly find the newcomer there.
  SceneObject::Create("Takes over their slots").Add<Probe>(journal, "c");
  EXPECT_FALSE(first || second);
  EXPECT_THROW(first->Object(), std::logic_error);
}

TEST_F(Scene, AnExceptionEndsOneCallbackAndNamesItsObject) {
  Template("Faulty", [&](SceneObject& root) {
    // The exception cuts short only the "create" of "a": its "enable" and all of "b" still follow.
    root.Add<Probe>(journal, "a").whenCreated = [] { throw std::runtime_error("out of bricks"); };
    root.Add<Probe>(journal, "b");
  }).Instantiate();
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "b create", "b enable"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Faulty: out of bricks"));
}

TEST_F(Scene, NoFrameRunsWhilePausedAndQuitComesOnce) {
  SceneObject::Create("Listener").Add<Probe>(journal, "a");
  Take();
  app->SetPaused(true);
  // The repeated call adds no second "a pause", and the Step while paused adds nothing, not even
  // "first".
  app->SetPaused(true);
  Step();
  app->SetPaused(false);
  app->Quit();
  app.reset();
  EXPECT_THAT(Take(), ElementsAre("a pause", "a resume", "a quit", "a disable", "a destroy"));
}

TEST_F(Scene, AHeldLoadReplacesTheSceneOnlyWhenAllowedAndSparesWhatIsKept) {
  for (const char* name : {"Old", "New"}) {
    // The name is captured by value because the builder runs after this loop has ended.
    Scenes::Register(Template(name, [=, this](SceneObject& root) { root.Add<Probe>(journal, name); }), [] {});
  }
  Scenes::Load("Old");
  const Ref<SceneObject> kept = SceneObject::Create("Kept");
  const Ref<SceneObject> stray = SceneObject::Create("Stray");
  kept->KeepAcrossScenes();

  const auto load = Scenes::LoadAsync("New");
  load->SetActivationAllowed(false);
  EXPECT_EQ(load->Progress(), 0);
  // However many frames pass, a held load stops at kLoaded and the old scene stays active.
  Step(3);
  EXPECT_EQ(load->Progress(), SceneLoad::kLoaded);
  EXPECT_EQ(Scenes::ActiveName(), "Old");

  Take();
  load->SetActivationAllowed(true);
  // One Step does the whole change: the old scene is torn down first, then the new one wakes and
  // gets its first full frame.
  Step();
  EXPECT_THAT(Take(), ElementsAre("Old disable", "Old destroy", "New create", "New enable", "New first",
                                  "New update", "New late"));
  EXPECT_TRUE(kept && !stray);
  EXPECT_THROW(Scenes::LoadAsync("Nowhere"), std::invalid_argument);
}

TEST_F(Scene, PosesFollowTheHierarchyInLeftHandedSpace) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& child = parent.AddChild("Child");
  child.SetLocalPosition({0, 0, 1});
  EXPECT_THAT(child.Position(), IsNear(Vec3(0, 0, 1)));

  parent.SetPose({10, 0, 0}, FromEuler({0, 90, 0}));
  parent.SetLocalScale(Vec3(2));
  // The child's (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about the up axis to (2,
  // 0, 0), then moved by 10 to x = 12.
  EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0)));
  EXPECT_THAT(parent.InverseTransformPoint({12, 0, 0}), IsNear(Vec3(0, 0, 1)));

  // Leaving the parent keeps the pose in the world, so the parent's offset, turn and scale move
  // into the child's local values.
  child.SetParent(nullptr);
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(12, 0, 0)));
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
  EXPECT_THAT(child.Forward(), IsNear(kRight));

  // Angles come back from 0 upwards: -110 reads as 360 - 110 = 250.
  EXPECT_THAT(ToEuler(FromEuler({30, -110, 45})), IsNear(Vec3(30, 250, 45)));
  // Looking straight down is the special case where the direction is parallel to the up axis,
  // which then cannot fix the roll. The length of 3 must not matter.
  EXPECT_THAT(LookRotation({0, -3, 0}) * kForward, IsNear(-kUp));
}

TEST(Event, CallsASnapshotToTheEndAndForgetsOwnersThatHaveGone) {
  // Held by pointer so that the first handler can destroy the event in the middle of its own
  // Raise. "last" is still heard, although it was unsubscribed by then, while "gone" is not, as
  // its owner died before the Raise.
  auto event = std::make_unique<Event<int>>();
  Tracked first;
  Tracked last;
  std::string heard;
  event->Subscribe(first, [&](int n) {
    heard += "first" + std::to_string(n);
    event->Unsubscribe(last);
    event.reset();
  });
  {
    const Tracked gone;
    event->Subscribe(gone, [&](int) { heard += " gone"; });
  }
  event->Subscribe(last, [&](int) { heard += " last"; });

  event->Raise(7);
  EXPECT_EQ(heard, "first7 last");
}

}  // namespace
}  // namespace Engine
