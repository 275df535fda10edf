#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/sdk/analytics.h"

namespace Desktop {

/// The events that a service was sent: the latest in memory, and all in a file of one JSON object a line. A
/// full file becomes "<name>.1", in place of the one before. Any thread may use it.
class Journal {
 public:
  struct Entry {
    /// A parameter as text. Empty if there is none.
    std::string operator[](std::string_view parameterName) const;

    std::string name;
    std::vector<Platform::Analytics::Parameter> parameters;
  };

  static constexpr size_t kMaxEntries = 10'000;
  static constexpr uintmax_t kMaxFileBytes = 1 << 20;

  /// With an empty folder, or after one warning if the file can't be written, it only remembers.
  Journal(const std::filesystem::path& folder, const std::string& fileName);

  void Add(Entry entry);

  /// Oldest first.
  std::vector<Entry> Entries() const;
  std::vector<Entry> Named(std::string_view name) const;
  std::vector<std::string> Names() const;

  /// Empties the memory, not the file.
  void Forget();

 private:
  void Append(const std::string& line);
  void Open();

  mutable std::mutex mutex;
  std::deque<Entry> entries;
  std::filesystem::path file;
  std::ofstream stream;
  uintmax_t fileBytes = 0;
};

}  // namespace Desktop
