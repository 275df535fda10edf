#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Engine {

class Database;

/// Values by key that outlive the run. A write is safe from a kill as soon as it returns. Any thread may use
/// it.
class Store {
 public:
  Store(Database& database, std::string table);

  bool Has(const std::string& key) const { return Find(key).has_value(); }

  /// A key that is missing, or holds another type, reads as `fallback`.
  int LoadInt(const std::string& key, int fallback = 0) const;
  bool LoadBool(const std::string& key, bool fallback = false) const;
  std::string LoadText(const std::string& key, const std::string& fallback = {}) const;

  void SaveInt(const std::string& key, int value) { SaveText(key, std::to_string(value)); }
  void SaveBool(const std::string& key, bool value) { SaveText(key, value ? "true" : "false"); }
  void SaveText(const std::string& key, const std::string& value);
  void Remove(const std::string& key);

  /// Whatever `writes` saves is stored together or not at all. Other threads wait meanwhile. If `writes`
  /// throws, this store is as it was before, and the exception goes on.
  void WriteAsOne(const std::function<void()>& writes);

  /// Tries again to write what could not be written, of every store in the same file. Cheap when nothing
  /// waits.
  void TryWaitingAgain();

 private:
  std::optional<std::string> Find(const std::string& key) const;

  Database& database;
  std::string table;
  std::map<std::string, std::string> values;
};

/// The player's progress and settings.
Store& SaveStore();

/// Counters and marks that belong to the installation rather than to the player.
Store& Preferences();

}  // namespace Engine
