/*
 * Gives a test a folder of its own on disk: the constructor makes it under the system's temporary
 * folder, and the destructor deletes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Testing {

/// A new, empty folder that is removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brokkel-XXXXXX";
    // mkdtemp swaps the X's for a unique ending in place, so the pattern must be writable.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("No temporary folder could be made");
    path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::string& name) const { return path / name; }

 private:
  std::filesystem::path path;
};

}  // namespace Testing
