/*
 * Checks that touch events queued between frames come out as phases in the right frames. Each test
 * feeds presses, moves and releases, then compares a string of phases with the expected one.
 */
#include "engine/input/input.h"

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

class Touches : public Testing::EngineTest {
 protected:
  /// A letter for each touch's phase, and a bar after each frame.
  std::string Watch(int frames) {
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      Step();
      // The phase's number picks the letter, so the letters must stay in the order of the enum's
      // values.
      for (const Touch& touch : Input::Touches()) seen += "BMSEC"[int(touch.phase)];
      seen += '|';
    }
    return seen;
  }
};

TEST_F(Touches, TapsWithinOneFrameAreEachSeenBegunAndEnded) {
  for (const float x : {10.0f, 20.0f}) {
    Input::Press(0, {x, 0});
    Input::Release(0, {x, 0});
  }
  EXPECT_EQ(Watch(1), "B|");
  EXPECT_EQ(Input::PointerPosition().x, 10);
  // Four events were queued at once but show one per frame, so the last of these frames is empty.
  EXPECT_EQ(Watch(4), "E|B|E||");
  EXPECT_EQ(Input::PointerPosition().x, 20);
}

TEST_F(Touches, FingersKeepTheirOwnPhasesAndAPauseCancelsThem) {
  Input::Press(0, {1, 1});
  EXPECT_EQ(Watch(2), "B|S|");
  Input::Press(1, {5, 5});
  Input::Move(0, {2, 2});
  EXPECT_EQ(Watch(2), "MB|SS|");

  app->SetPaused(true);
  app->SetPaused(false);
  // Both touches are already cancelled, so this release adds no E.
  Input::Release(0, {2, 2});
  EXPECT_EQ(Watch(2), "CC||");
}

}  // namespace
}  // namespace Engine
