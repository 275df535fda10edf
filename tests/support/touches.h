#pragma once

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "tests/support/engine_test.h"

namespace Testing {

/// Where the origin of a widget is on the screen.
inline Engine::Vec2 ScreenPointOf(const Engine::SceneObject& widget) {
  return widget.FindInParents<Engine::Canvas>()->WorldCamera().WorldToScreen(widget.Position());
}

/// One finger goes down at `from` and lifts at `to`. It takes two frames.
inline void Swipe(Engine::Vec2 from, Engine::Vec2 to) {
  Engine::Input::Press(0, from);
  Engine::Application::Current().Step(kFrame);
  Engine::Input::Release(0, to);
  Engine::Application::Current().Step(kFrame);
}

inline void Tap(Engine::Vec2 screenPoint) {
  Swipe(screenPoint, screenPoint);
}

/// Taps the screen where the widget is, so whatever lies over it gets the tap.
inline void Tap(const Engine::SceneObject& widget) {
  Tap(ScreenPointOf(widget));
}

}  // namespace Testing
