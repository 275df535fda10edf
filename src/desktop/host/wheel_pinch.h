#pragma once

#include <optional>

#include "desktop/phone.h"

namespace Desktop {

/// Turns the mouse wheel into two fingers that land either side of the screen's centre, spread or close for
/// some frames, and lift together.
class WheelPinch {
 public:
  explicit WheelPinch(Phone& phone) : phone(phone) {}

  /// Away from the player is positive, and spreads the fingers. A touch pad gives fractions of a notch.
  void Turn(float notches);

  /// Moves the fingers. Call it before each frame.
  void Step(float seconds);

  /// Lifts the fingers and forgets what was still to come.
  void Stop();

 private:
  using Report = void (Phone::*)(int64_t, Engine::Vec2);

  void ReportFingers(Report report);

  Phone& phone;
  float pendingNotches = 0;
  std::optional<float> gap;  ///< Pixels between the fingers, while they are down.
};

}  // namespace Desktop
