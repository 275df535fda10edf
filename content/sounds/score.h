#pragma once

#include <string_view>

#include "content/sounds/instruments.h"

namespace Content::Sounds {

/// Plays a score of blank-separated words, each lasting `step` seconds. A word is a note ("A4" is 440 Hz,
/// "F#5" a sharp), a chord ("C4+E4+G4"), "-" to hold what came before, or "." for a rest; "|" marks a bar and
/// takes no time. Throws `std::invalid_argument` for any other word.
Signal Play(Instrument instrument, double step, std::string_view score);

/// Sounds `drum` on a pattern of one character a step: "X" is a full stroke, "x" a soft one, "." a rest.
Signal Beat(const Signal& drum, double step, std::string_view pattern);

}  // namespace Content::Sounds
