#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The bytes of a file. Throws DataError if it can't be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces a file whole or not at all. Throws std::system_error if it can't be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace Engine
