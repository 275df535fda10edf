#pragma once

#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/base/line_file.h"
#include "platform/sdk/analytics.h"

namespace Desktop {

/// The events that a service was sent: the latest in memory, and all in a file of one JSON object a line,
/// after what earlier runs wrote. A full file becomes "<name>.1", in place of the one before. As a phone's
/// service keeps its events until it can send them, events that find no room on the disk wait in memory, up
/// to a bound, and are written in order when there is. Any thread may use it.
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
  static constexpr size_t kMaxWaitingBytes = 256 << 10;

  /// With an empty folder it only remembers.
  Journal(const std::filesystem::path& folder, const std::string& fileName);
  /// Warns of the events that the file never got.
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  void Add(Entry entry);

  /// Writes the events that wait for room, if there is room now.
  void TryAgain();

  /// Oldest first.
  std::vector<Entry> Entries() const;
  std::vector<Entry> Named(std::string_view name) const;
  std::vector<std::string> Names() const;

  /// Empties the memory, not the file.
  void Forget();

 private:
  void Tell(const Engine::LineFile::Change& change) const;

  mutable std::mutex mutex;
  std::deque<Entry> entries;
  std::optional<Engine::LineFile> file;
};

}  // namespace Desktop
