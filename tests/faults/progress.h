#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "core/enums.h"

struct sqlite3;

namespace Testing {

using Brokkel::StatType;

/// What a player has gained, as the running game holds it or as a save holds it.
struct Progress {
  int level = 1;
  int gold = 120;
  int cashIn = 120;
  int playTime = 0;  ///< Seconds.
  int rank = 1;
  std::map<StatType, int> stats;
  int gifts = 0;  ///< Levels on which the gift box has flown.
  int opens = 0;

  /// From the stores of the running game.
  static Progress HeldByTheGame();

  bool operator==(const Progress&) const = default;

  /// Gold spent, which only purchases change.
  int Spent() const { return cashIn - gold; }
  /// Grows with every upgrade bought, a rank-up included.
  int Upgrades() const;
  /// Whether nothing that `before` held has been lost. The play time is left out, as it is stored only at a
  /// pause or a quit.
  bool Keeps(const Progress& before) const;
  std::string Text() const;
};

/// Reads a save as another program would, past whatever VFS the game's connections use.
class SaveReader {
 public:
  explicit SaveReader(const std::filesystem::path& file);
  ~SaveReader();
  SaveReader(const SaveReader&) = delete;
  SaveReader& operator=(const SaveReader&) = delete;

  /// Empty if the file is sound.
  std::string Problem();
  /// What a file that can't be read holds is the progress of a new player.
  Progress Read();

 private:
  std::optional<std::map<std::string, std::string>> Rows(const char* sql);

  sqlite3* connection = nullptr;
  std::string problem;
};

/// Copies a save's files as a kill would leave them, replacing what `to` held.
void CopySave(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace Testing
