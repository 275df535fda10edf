#pragma once

#include "app/screens/playing_screen.h"
#include "app/screens/prepare_screen.h"

namespace Brokkel::App {

/// The hand, the hints and the spotlight of the lessons, which point at the two screens given.
void AddTutorial(SceneObject& parent, const PrepareScreen& prepare, const PlayingScreen& playing);

}  // namespace Brokkel::App
