#pragma once

#include <condition_variable>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/save_timing.h"

struct sqlite3;

namespace Engine {

/// The file save.db: tables of texts by key. It never throws. A damaged file is set aside and begun afresh.
/// One that can't be written, at the start or later on, as on a full disk or while another connection holds
/// it, costs one warning: the writes wait, and each later write tries the file again and takes them along, as
/// does a thread of its own every `SaveTiming::retrySeconds` and the close. The first that succeeds says so
/// once. No write waits for another connection's lock. Only the start does, for a while, to read the file
/// whole; one read only in part is never written in that run, since what it holds may be older than the file.
class Database {
 public:
  using Rows = std::map<std::string, std::string>;
  /// By key; an empty value erases.
  using Changes = std::map<std::string, std::optional<std::string>>;

  /// Makes the writes during its life one write, unless it is cancelled: they wait until the outermost ends.
  /// It may be nested.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Undoes its writes when it ends.
    void Cancel() { cancelled = true; }

   private:
    Database& database;
    std::map<std::string, Changes> waitingBefore;
    bool cancelled = false;
  };

  /// With an empty `folder` nothing is stored.
  Database(const std::filesystem::path& folder, const std::vector<std::string>& tables,
           SaveTiming timing = {});
  /// Makes a last try to write what waits.
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Hands over what a table held when the file was opened.
  Rows TakeRows(const std::string& table) { return std::move(loaded[table]); }

  /// Hold this while writing.
  std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex); }

  void Put(const std::string& table, const std::string& key, const std::string& value);
  void Erase(const std::string& table, const std::string& key);

  /// Writes what waits, if anything does and no joint write is open: for a file that may have room again
  /// though nothing new is saved.
  void TryWaitingAgain();

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
  };

  /// These two return SQLite's result code. `waitSeconds` is how long another connection's lock may hold up
  /// the opening reads.
  int Open(float waitSeconds = 0);
  int Execute(const std::string& sql, std::initializer_list<std::string_view> arguments = {},
              Rows* rows = nullptr);

  /// Returns whether what it read is the file as a whole.
  bool ReadAsItStands();
  static int WaitForOthers(void* self, int tries);
  bool Reconnect();
  void Change(const std::string& table, const std::string& key, std::optional<std::string> value);
  /// Writes what waits if the file can be reached, and then forgets it.
  void WriteWaiting();
  /// Runs on `retrier`.
  void RetryWhileWaiting(const std::stop_token& stop);
  /// Writes what waits as one transaction. Whatever fails, none is left open.
  bool Commit();
  void EndTransaction();
  bool Write(const std::string& sql, std::initializer_list<std::string_view> arguments = {});
  void Disconnect();
  bool SetAside();
  void WarnUnsaved(int result);

  std::filesystem::path file;
  std::vector<std::string> tables;
  SaveTiming timing;
  std::unique_ptr<sqlite3, Close> connection;
  std::map<std::string, Rows> loaded;
  /// By table: what hasn't reached the file yet.
  std::map<std::string, Changes> waiting;
  int openTransactions = 0;
  std::recursive_mutex mutex;
  bool hasWarned = false;
  /// Read only in part at the start, so nothing is written.
  bool isReadOnly = false;
  float openWaitSeconds = 0;
  bool hasToldOfWait = false;
  bool isClosing = false;
  /// Wakes `retrier` when something waits.
  std::condition_variable_any wake;
  /// Started the first time a write is held back.
  std::jthread retrier;
};

}  // namespace Engine
