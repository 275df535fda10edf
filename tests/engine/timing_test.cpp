/*
 * Tests how waits, tweens and queued work move on as frames pass. Typically a test starts a
 * routine or a tween, passes time with Step or Run, and compares what was noted or moved with
 * figures worked out at 60 frames a second. Time::SetScale sets game time apart from real time
 * where the difference matters.
 */
#include <thread>

#include "engine/scene/object_tweens.h"
#include "engine/timing/tasks.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Timing : public Testing::EngineTest {
 protected:
  // Lets go of the app while `frames` still exists, as a routine that is still waiting may hold a
  // pointer to this fixture.
  ~Timing() override { app.reset(); }

  float X() const { return object.LocalPosition().x; }

  // The wait is taken by value, so it lives in the routine's own frame and outlasts the call.
  template <class Wait>
  Routine NoteFrameAfter(Wait wait) {
    co_await wait;
    frames.push_back(Time::Frame());
  }

  SceneObject& object = SceneObject::Create("Actor");
  Component& component = object.Add<Component>();
  std::vector<uint64_t> frames;
};

// At half speed a second of game time takes 120 frames and a real one 60. The unscaled quarter
// second takes 15, and the routine waiting on that tween goes on at frame 16.
TEST_F(Timing, WaitsEndOnTheFrameTheyShould) {
  Time::SetScale(0.5f);
  component.Start(NoteFrameAfter(Seconds(1)));
  component.Start(NoteFrameAfter(RealSeconds(1)));
  component.Start(NoteFrameAfter(NextFrame()));
  component.Start(NoteFrameAfter(TweenLocalX(object, 1, 0.25f).SetUnscaled()));
  Run(3);
  EXPECT_THAT(frames, ElementsAre(1, 16, 60, 120));
}

TEST_F(Timing, AWaitOnAnEventEndsWithTheFrameOfItsRaiseAndStopsListening) {
  Event<int> changed;
  // Pointers come in as parameters, not captures: the lambda is a temporary, gone before the
  // routine resumes, while parameters are kept with the routine.
  component.Start([](Event<int>* event, std::vector<uint64_t>* frames) -> Routine {
    co_await Raised(*event);
    frames->push_back(Time::Frame());
  }(&changed, &frames));
  Step(3);
  EXPECT_TRUE(frames.empty());
  changed.Raise(7);
  const uint64_t raisedIn = Time::Frame();
  Step(2);
  EXPECT_THAT(frames, ElementsAre(raisedIn + 1));
  EXPECT_FALSE(changed.HasSubscribers());
}

TEST_F(Timing, AStallCountsAsOneCappedFrame) {
  app->Step(5);
  EXPECT_FLOAT_EQ(Time::Delta(), app->GetSettings().maxFrameSeconds);
}

Routine DeactivateAndGoOn(SceneObject* object, std::shared_ptr<int> steps) {
  co_await NextFrame();
  object->SetActive(false);
  ++*steps;
}

Routine AwaitThenCount(Routine inner, std::shared_ptr<int> steps) {
  co_await inner;
  *steps += 100;
}

TEST_F(Timing, ARoutineThatDeactivatesItsObjectRunsToItsNextWaitAndIsFreed) {
  const auto steps = std::make_shared<int>(0);
  const RoutineHandle handle = component.Start(AwaitThenCount(DeactivateAndGoOn(&object, steps), steps));
  Step();
  object.SetActive(true);
  Step(2);
  // The sum is 1, not 101, because the outer routine doesn't go on, even with the object active
  // again. The test and both routines each held `steps`, so a count of 1 shows both freed.
  EXPECT_EQ(*steps, 1);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(Timing, AnErrorInAnInnerRoutineEndsTheOuterOneAndIsLogged) {
  const auto steps = std::make_shared<int>(0);
  Routine failing = Delayed(0.1f, [] { throw std::runtime_error("no floor"); });
  component.Start(AwaitThenCount(std::move(failing), steps));
  component.Start(AwaitThenCount(Delayed(0.1f, {}), steps));
  Run(0.2f);
  // Only the second routine adds its 100; with the error swallowed the sum would be 200.
  EXPECT_EQ(*steps, 100);
  EXPECT_THAT(TakeErrors(), ElementsAre("Actor: no floor"));
}

// The tween sets off at 0.5 s from 10, not from the 0 it was made at, so at 1 s it stands at 10 +
// 0.75 * 10 = 17.5.
TEST_F(Timing, ATweenStartsFromWhereItsDelayFindsTheValue) {
  int completions = 0;
  TweenLocalX(object, 20, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
  object.SetLocalPosition({10, 0, 0});
  object.SetActive(false);
  Run(1);
  EXPECT_NEAR(X(), 17.5f, 1e-3f);  // Out-quad is three quarters of the way at half time.
  Run(1);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(completions, 1);
}

TEST_F(Timing, LoopsRestartOrSwingBack) {
  TweenLocalX(object, 8, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  TweenLocalY(object, 8, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever);
  Run(1.25f);
  // A quarter of the way back from 8 is 6, and a quarter of the way up again from 0 is 2.
  EXPECT_NEAR(X(), 6, 1e-3f);
  EXPECT_NEAR(object.LocalPosition().y, 2, 1e-3f);
  Run(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(Timing, KilledAndOrphanedTweensNeverComplete) {
  int completions = 0;
  SceneObject& doomed = SceneObject::Create("Doomed");
  SceneObject& hurried = SceneObject::Create("Hurried");
  for (SceneObject* target : {&object, &doomed, &hurried})
    TweenLocalX(*target, 5, 1).OnComplete([&] { ++completions; });
  Tweens::Kill(object);
  doomed.Destroy();
  Tweens::Complete(hurried);
  EXPECT_EQ(hurried.LocalPosition().x, 5);
  Run(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(X(), 0);
}

TEST_F(Timing, ALoopingSequenceOfPunchesRestsBetweenCycles) {
  // The interval pushes both punches back, so a cycle is 1 s of rest and 1 s of punch. At 1.25 s
  // they stand at three quarters of their strength: 1 + 0.5 * 0.75 = 1.375 and 20 * 0.75 = 15.
  Sequence(object)
      .Append(PunchScale(object, {.strength = Vec3(0.5f), .seconds = 1, .vibrato = 2}))
      .Join(PunchRotation(object, {.strength = {0, 0, 20}, .seconds = 1, .vibrato = 2}))
      .PrependInterval(1)
      .SetLoops(Tween::kForever);
  for (int cycle = 0; cycle < 2; ++cycle) {
    Run(0.5f);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    Run(0.75f);
    EXPECT_NEAR(object.LocalScale().x, 1.375f, 1e-3f);
    EXPECT_NEAR(ToEuler(object.LocalRotation()).z, 15, 1e-2f);
    Run(0.75f);
  }
}

using TaskThreads = Testing::EngineTest;

TEST_F(TaskThreads, WorkFromAnotherThreadRunsOnTheMainOneInGameTime) {
  std::string done;
  const auto note = [&](const char* what) {
    return [&done, what] { done += Tasks::IsMainThread() ? what : "?"; };
  };
  // Joined at once, so "b" is handed over before "a", which still runs first. "c" waits for game
  // time, which stands still at scale 0.
  std::jthread([&] {
    Tasks::After(0.5f, note("c"));
    Tasks::OnMainThread(note("b"));
  }).join();
  Tasks::OnMainThread(note("a"));

  Time::SetScale(0);
  Run(1);
  EXPECT_EQ(done, "ab");
  Time::SetScale(1);
  Run(0.5f);
  EXPECT_EQ(done, "abc");
}

}  // namespace
}  // namespace Engine
