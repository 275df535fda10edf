/*
 * Sums up a player's gains in the same form from two sources, the running game and the save file
 * read straight through SQLite, so that the two can be compared. Both sides share the key builders
 * and the list of stats and so look at the same entries. SaveReader keeps one read-only connection
 * for its lifetime, and CopySave duplicates the files that make up a save.
 */
#include "tests/faults/progress.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "core/data/gun_stat_so.h"
#include "core/interfaces/supply.h"
#include "engine/storage/store.h"
#include "framework/game/game_manager.h"
#include "framework/game/user_data.h"
#include "tests/support/game/game.h"

namespace Testing {
namespace {

constexpr int kLevelsWithGifts = 20;
constexpr StatType kStats[] = {StatType::Damage, StatType::FireRate, StatType::MagazineSize};

std::string GiftKey(int level) {
  return fmt::format("GiftboxActive_{}", level);
}

std::string StatKey(StatType stat) {
  return fmt::format("LevelOfStat_{}", Brokkel::kStatTypeNames[size_t(stat)]);
}

}  // namespace

Progress Progress::HeldByTheGame() {
  const auto manager = Game::Global<GameManager>();
  const GunStatSO& guns = Game::Global<IGunStats>()->Source();
  Progress held{.level = Game::Level(),
                .gold = manager->PlayerGold(),
                .cashIn = manager->CashIn(),
                .playTime = manager->PlayTime(),
                .rank = guns.rank,
                .opens = manager->OpenGameCount()};
  for (const StatType stat : kStats) held.stats[stat] = guns.statLevelMap.at(stat);
  for (int level = 1; level <= kLevelsWithGifts; ++level)
    held.gifts += int(SaveStore().LoadBool(GiftKey(level)));
  return held;
}

int Progress::Upgrades() const {
  constexpr int kMostLevelsInARank = 100;
  // Puts a rank above the levels within it, so a rank-up counts as a gain even if the levels fall
  // to 0: rank 1 with 9, 9 and 9 is 127, rank 2 with none is 200. The levels must add up to less
  // than 100.
  int sum = rank * kMostLevelsInARank;
  for (const auto& [stat, level] : stats) sum += level;
  return sum;
}

// Gold is left out, since a purchase lowers it. Equal values pass.
bool Progress::Keeps(const Progress& before) const {
  return level >= before.level && cashIn >= before.cashIn && Upgrades() >= before.Upgrades() &&
         gifts >= before.gifts && opens >= before.opens;
}

std::string Progress::Text() const {
  std::string levels;
  for (const auto& [stat, level] : stats) levels += std::to_string(level);
  return fmt::format("level {}, gold {} of {}, {} s, rank {} at {}, {} gifts, {} starts", level, gold, cashIn,
                     playTime, rank, levels, gifts, opens);
}

SaveReader::SaveReader(const std::filesystem::path& file) {
  // The real VFS, by name: the faulty one is the default while a test runs.
  const int opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, "unix");
  // Nothing is thrown; the error waits for Problem. SQLite reads the content only at the first
  // query, so a damaged file can still open here.
  if (opened != SQLITE_OK) problem = fmt::format("can't be opened ({})", sqlite3_errstr(opened));
}

SaveReader::~SaveReader() {
  // Frees the handle of a failed open too. Closing needs every statement finalized, which Rows
  // sees to.
  sqlite3_close(connection);
}

std::string SaveReader::Problem() {
  if (problem.empty()) {
    // A sound file gives the single row "ok". The empty second column is there because Rows reads
    // two.
    const auto verdict = Rows("SELECT integrity_check, '' FROM pragma_integrity_check");
    if (!verdict || !verdict->contains("ok")) problem = "fails integrity_check";
  }
  return problem;
}

Progress SaveReader::Read() {
  const auto rows = Rows("SELECT key, value FROM save");
  if (!rows) return {};
  // A missing key gives the value of a new player; text that doesn't start with a number makes
  // std::stoi throw.
  const auto number = [&](const std::string& key, int fallback) {
    const auto found = rows->find(key);
    return found != rows->end() ? std::stoi(found->second) : fallback;
  };
  Progress stored{.level = number("LevelSaveKey", 1),
                  .rank = number("RankOfGun", 1),
                  .opens = number("open_game_count", 0)};
  if (const auto record = rows->find("SaveUserDataKey"); record != rows->end()) {
    const UserData user = UserData::FromJson(DataNode::Parse(record->second, "record"));
    stored.gold = user.playerGold;
    stored.cashIn = user.cashIn;
    stored.playTime = user.playTime;
  }
  for (const StatType stat : kStats) stored.stats[stat] = number(StatKey(stat), 0);
  for (int level = 1; level <= kLevelsWithGifts; ++level) {
    const auto flag = rows->find(GiftKey(level));
    stored.gifts += int(flag != rows->end() && flag->second == "true");
  }
  return stored;
}

std::optional<std::map<std::string, std::string>> SaveReader::Rows(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
  std::map<std::string, std::string> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    // Copied at once, since SQLite's text pointers last only until the next step.
    rows.emplace(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                 reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
  }
  sqlite3_finalize(statement);
  return rows;
}

void CopySave(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (const char* name : {"save.db", "save.db-wal", "save.db-shm"}) {
    std::error_code missing;
    // Removed first because copy_file won't overwrite, and an old -wal must not stay beside a
    // database it doesn't belong to. The error code lets an absent file pass without an exception.
    std::filesystem::remove(to / name, missing);
    std::filesystem::copy_file(from / name, to / name, missing);
  }
}

}  // namespace Testing
