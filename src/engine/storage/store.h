#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Engine {

class Database;

/// Values by key that outlive the run. A write is safe from a kill as soon as it returns, unless the file
/// can't be written at that moment: then it waits, and the save tries again by itself (see Database). Any
/// thread may use it.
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
  /// Saving the value already held writes nothing new, but takes the chance to write what waits.
  void SaveText(const std::string& key, const std::string& value);
  void Remove(const std::string& key);

  /// Whatever `writes` saves is stored together or not at all. Other threads wait meanwhile. If `writes`
  /// throws, this store is as it was before, and the exception goes on.
  void WriteAsOne(const std::function<void()>& writes);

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
