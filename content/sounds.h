#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content/sounds/signal.h"

namespace Content {

/// Every clip of the game by its sound key, finished and levelled.
std::map<std::string, Sounds::Signal> MakeSounds();

/// Writes the clip of each key of the sound table to the file, under the folder `assets`, that the table
/// gives it. Throws unless the table's keys are exactly those that there are clips for.
void WriteSounds(const std::filesystem::path& assets, const std::map<std::string, std::string>& table);

}  // namespace Content
