#pragma once

#include <filesystem>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace Testing {

/// Another program's connection to a save, holding one of its locks for as long as it lasts.
class HeldLock {
 public:
  enum class Kind {
    Write,  ///< The write lock: others still read.
    Whole,  ///< The whole file, log and all: others can't even read.
  };

  explicit HeldLock(const std::filesystem::path& file, Kind kind = Kind::Write) {
    sqlite3_open(file.c_str(), &connection);
    const char* take =
        kind == Kind::Write ? "BEGIN IMMEDIATE" : "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT";
    Execute(take);
  }
  ~HeldLock() { sqlite3_close(connection); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

  /// Changes the save meanwhile.
  void Execute(const char* sql) {
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  }

 private:
  sqlite3* connection = nullptr;
};

}  // namespace Testing
