#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger. However short its press, it is Began for one frame and Ended or Cancelled in a later one.
struct Touch {
  int64_t finger = 0;
  Vec2 position{0};  ///< Pixels from the bottom left.
  TouchPhase phase = TouchPhase::Began;

  bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// What the player is doing. It stays the same for a whole frame.
namespace Input {

/// Oldest first, with those that lifted in this frame.
std::span<const Touch> Touches();

/// The pointer is the oldest touch. It stays where it was last when there is none.
Vec2 PointerPosition();
bool PointerPressed();
/// Also true in the frame of the press.
bool PointerHeld();
bool PointerReleased();

/// The UTF-8 typed since the last frame, with '\b' for backspace and '\n' for enter.
const std::string& TypedText();

// The host reports what happens; the game sees it from the next frame on.

void Press(int64_t finger, Vec2 position);
void Move(int64_t finger, Vec2 position);
void Release(int64_t finger, Vec2 position);
/// Takes every finger away without a release, as when something covers the game.
void CancelAll();
void Type(std::string_view text);

/// The frame's step that turns the host's reports into this frame's state.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
