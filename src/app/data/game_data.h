#pragma once

#include "core/prelude.h"

namespace Brokkel::App {

/// Says how the game's data assets are read. The asset "levels/LevelSO 1" is the file
/// "levels/LevelSO 1.json".
void RegisterGameData();

/// Loads every asset, so that a bad one is a DataError now rather than a broken level later.
void CheckGameData();

}  // namespace Brokkel::App
