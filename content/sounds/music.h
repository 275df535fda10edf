#pragma once

#include "content/sounds/signal.h"

namespace Content::Sounds {

/// The background tune: a loop of sixteen bars in C major, half verse and half chorus.
Signal Theme();
Signal VictoryFanfare();
Signal UnlockChime();

}  // namespace Content::Sounds
