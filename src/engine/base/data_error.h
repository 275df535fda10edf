#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine {

/// A file is missing, or doesn't hold what it must.
class DataError : public std::runtime_error {
 public:
  DataError(const std::filesystem::path& file, const std::string& problem)
      : std::runtime_error(file.string() + ": " + problem) {}
};

}  // namespace Engine
