#pragma once

#include "core/prelude.h"

namespace Brokkel::App {

/// Reached through Shared<Options>() once the game has booted.
struct Options {
  bool debugPanel = false;
};

/// Starts the game in the running application, whose host has provided the platform. A missing or malformed
/// asset throws DataError before anything is stored.
void Boot(const Options& options);

/// The first step of Boot: makes the data, the templates and the scenes known by name, and starts nothing.
void RegisterResources();

/// What happens before the first scene.
struct Bootstrapper3rd {
  static void Execute();
};

}  // namespace Brokkel::App
