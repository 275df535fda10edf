#include "engine/storage/database.h"

#include <cctype>
#include <chrono>
#include <utility>

#include <sqlite3.h>

#include "engine/base/log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int kWaitStepMilliseconds = 10;

bool MeansDamage(int result) {
  // A plain error can only come from a table that isn't ours.
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text != nullptr ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

/// Escapes what a URI would read as its own.
std::string UriPath(const fs::path& path) {
  std::string escaped;
  for (const char c : path.string()) {
    if (std::isalnum(static_cast<unsigned char>(c)) ||
        std::string_view("/._-~").find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace

Database::Transaction::Transaction(Database& database) : database(database), waitingBefore(database.waiting) {
  ++database.openTransactions;
}

Database::Transaction::~Transaction() {
  if (cancelled) database.waiting = std::move(waitingBefore);
  if (--database.openTransactions == 0) database.WriteWaiting();
}

Database::Database(const fs::path& folder, const std::vector<std::string>& tables, SaveTiming timing)
    : file(folder.empty() ? fs::path() : folder / "save.db"), tables(tables), timing(timing) {
  if (folder.empty()) return;
  std::error_code ignored;
  fs::create_directories(folder, ignored);

  // Opening makes the file, so whether there was one to keep is known only before.
  bool existed = fs::exists(file, ignored);
  int result = Open(timing.startWaitSeconds);
  if (MeansDamage(result) && SetAside()) {
    existed = false;
    result = Open();
  }
  if (result == SQLITE_OK) return;
  connection.reset();
  if (ReadAsItStands() || !existed) {
    WarnUnsaved(result);
    return;
  }
  // Writing would put what was read, and all that this run builds on it, over the newer contents.
  isReadOnly = true;
  hasWarned = true;
  Log::Warning(
      "{} can't be read whole ({}): play goes on from what could be read, and nothing of this run is "
      "stored",
      file.string(), sqlite3_errstr(result));
}

Database::~Database() {
  retrier.request_stop();
  if (retrier.joinable()) retrier.join();
  const auto lock = Lock();
  isClosing = true;
  TryWaitingAgain();
}

void Database::Put(const std::string& table, const std::string& key, const std::string& value) {
  Change(table, key, value);
}

void Database::Erase(const std::string& table, const std::string& key) {
  Change(table, key, std::nullopt);
}

void Database::Close::operator()(sqlite3* connection) const {
  sqlite3_close(connection);
}

int Database::Open(float waitSeconds) {
  sqlite3* opened = nullptr;
  int result = sqlite3_open(fs::absolute(file).c_str(), &opened);
  connection.reset(opened);
  if (result != SQLITE_OK) return result;
  openWaitSeconds = waitSeconds;
  sqlite3_busy_handler(opened, &Database::WaitForOthers, this);

  // The full check, as the quick one misses keys out of order, which hide their rows from a search.
  Rows verdict;
  result = Execute("SELECT integrity_check, '' FROM pragma_integrity_check", {}, &verdict);
  if (result == SQLITE_OK && !verdict.contains("ok")) return SQLITE_CORRUPT;

  const auto then = [&](const std::string& sql, Rows* rows = nullptr) {
    if (result == SQLITE_OK) result = Execute(sql, {}, rows);
  };
  // With a write-ahead log, a commit survives a kill without making the frame wait for the disk.
  then("PRAGMA journal_mode = WAL");
  then("PRAGMA synchronous = NORMAL");
  for (const std::string& table : tables) {
    then("CREATE TABLE IF NOT EXISTS " + table + " (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID");
    then("SELECT key, value FROM " + table, &loaded[table]);
  }
  // From here on a lock held elsewhere fails a write at once, and the write waits for a later try.
  sqlite3_busy_handler(opened, nullptr, nullptr);
  return result;
}

int Database::WaitForOthers(void* self, int tries) {
  auto& database = *static_cast<Database*>(self);
  const float waited = float(tries * kWaitStepMilliseconds) / 1000;
  if (waited >= database.openWaitSeconds) return 0;
  if (!std::exchange(database.hasToldOfWait, true)) {
    Log::Info("{} is held by another program: the start waits up to {} s to read it whole",
              database.file.string(), database.openWaitSeconds);
  }
  sqlite3_sleep(kWaitStepMilliseconds);
  return 1;
}

int Database::Execute(const std::string& sql, std::initializer_list<std::string_view> arguments, Rows* rows) {
  sqlite3_stmt* prepared = nullptr;
  int result = sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &prepared, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  if (result != SQLITE_OK) return result;

  int index = 0;
  for (const std::string_view text : arguments) {
    sqlite3_bind_text(prepared, ++index, text.data(), int(text.size()), SQLITE_STATIC);
  }
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    if (rows != nullptr) rows->emplace(ColumnText(prepared, 0), ColumnText(prepared, 1));
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool Database::ReadAsItStands() {
  // Without room for the write-ahead log's index the file can't be read in the usual way. With its lock held
  // alone, a connection keeps that index in memory; failing that, the file is read as one that nothing
  // changes, which misses what the log holds.
  const std::string path = "file:" + UriPath(fs::absolute(file));
  const std::pair<std::string, int> attempts[] = {{path, SQLITE_OPEN_READWRITE},
                                                  {path + "?immutable=1", SQLITE_OPEN_READONLY}};
  for (const auto& [uri, flags] : attempts) {
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(uri.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    connection.reset(opened);
    if (result == SQLITE_OK) result = Execute("PRAGMA locking_mode = EXCLUSIVE", {}, nullptr);
    for (const std::string& table : tables) {
      // A plain error is a table that was never made, and so empty.
      if (result == SQLITE_OK || result == SQLITE_ERROR)
        result = Execute("SELECT key, value FROM " + table, {}, &loaded[table]);
    }
    // Folding the log into the file is a write, and this one may end halfway.
    if (opened != nullptr) sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    connection.reset();
    if (result == SQLITE_OK || result == SQLITE_ERROR) return flags == SQLITE_OPEN_READWRITE;
    loaded.clear();
  }
  return false;
}

bool Database::Reconnect() {
  if (connection) return true;
  if (file.empty()) return false;
  const int result = Open();
  loaded.clear();
  if (result == SQLITE_OK) return true;
  connection.reset();
  return false;
}

void Database::Change(const std::string& table, const std::string& key, std::optional<std::string> value) {
  if (file.empty() || isReadOnly) return;
  waiting[table][key] = std::move(value);
  if (openTransactions == 0) WriteWaiting();
}

void Database::TryWaitingAgain() {
  const auto lock = Lock();
  if (!waiting.empty() && openTransactions == 0) WriteWaiting();
}

void Database::WriteWaiting() {
  if (Reconnect() && Commit()) {
    waiting.clear();
    if (std::exchange(hasWarned, false)) Log::Info("{} can be written again", file.string());
  } else if (!isClosing) {
    if (!retrier.joinable())
      retrier = std::jthread([this](const std::stop_token& stop) { RetryWhileWaiting(stop); });
    wake.notify_all();
  }
}

void Database::RetryWhileWaiting(const std::stop_token& stop) {
  const auto period = std::chrono::duration<float>(timing.retrySeconds);
  auto lock = Lock();
  while (wake.wait(lock, stop, [this] { return !waiting.empty(); })) {
    // Only a stop ends this wait early.
    wake.wait_for(lock, stop, period, [] { return false; });
    if (stop.stop_requested()) return;
    TryWaitingAgain();
  }
}

bool Database::Commit() {
  // The write lock is taken at the start, so a lock held elsewhere fails the write before any of it is done.
  bool written = Write("BEGIN IMMEDIATE");
  for (const auto& [table, changes] : waiting) {
    for (const auto& [key, value] : changes) {
      if (!written) break;
      written = value
                    ? Write("INSERT OR REPLACE INTO " + table + " (key, value) VALUES (?, ?)", {key, *value})
                    : Write("DELETE FROM " + table + " WHERE key = ?", {key});
    }
  }
  if (written) written = Write("COMMIT");
  if (!written) EndTransaction();
  return written;
}

void Database::EndTransaction() {
  // SQLite ends the transaction itself after some failures, as a full disk at the commit, but not after
  // others, as a statement that fails inside it. One left open would take in every later write, and closing
  // would undo them all.
  if (sqlite3_get_autocommit(connection.get()) == 0) Execute("ROLLBACK");
  if (sqlite3_get_autocommit(connection.get()) == 0) Disconnect();
}

bool Database::Write(const std::string& sql, std::initializer_list<std::string_view> arguments) {
  if (!connection) return false;
  const int result = Execute(sql, arguments);
  if (result != SQLITE_OK) WarnUnsaved(result);
  return result == SQLITE_OK;
}

void Database::Disconnect() {
  // Closing would otherwise fold the log into the file, a write that may fail halfway or spread damage.
  sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  connection.reset();
}

bool Database::SetAside() {
  Disconnect();
  loaded.clear();

  std::error_code error;
  std::string aside = file.string() + ".damaged";
  for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged-{}", file.string(), n);
  for (const char* suffix : {"-wal", "-shm", ""}) fs::rename(file.string() + suffix, aside + suffix, error);
  if (!error)
    Log::Warning("{} is damaged. It is kept as {}, and the game starts afresh", file.string(), aside);
  return !error;
}

void Database::WarnUnsaved(int result) {
  if (std::exchange(hasWarned, true)) return;
  Log::Warning("{} can't be written ({}): play goes on unsaved", file.string(), sqlite3_errstr(result));
}

}  // namespace Engine
