#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content/sounds/signal.h"

namespace Content {

/// Every clip of the game by its sound key, finished and levelled.
std::map<std::string, Sounds::Signal> MakeSounds();

/// Writes each clip to sounds/<key>.wav in the folder `assets`.
void WriteSounds(const std::filesystem::path& assets);

}  // namespace Content
