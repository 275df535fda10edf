#pragma once

#include <atomic>

#include <sqlite3.h>

namespace Testing {

/// Counts the times SQLite sleeps, in every connection opened while it lasts: which is how it waits for
/// another connection's lock. It stands in for the file system that a connection uses by default, and passes
/// everything on to it.
class CountedSleeps {
 public:
  CountedSleeps() : original(sqlite3_vfs_find(nullptr)), counting(*original) {
    counting.zName = "counted-sleeps";
    counting.xSleep = [](sqlite3_vfs*, int microseconds) {
      ++count;
      return current->original->xSleep(current->original, microseconds);
    };
    current = this;
    count = 0;
    sqlite3_vfs_register(&counting, 1);
  }
  ~CountedSleeps() {
    sqlite3_vfs_unregister(&counting);
    current = nullptr;
  }
  CountedSleeps(const CountedSleeps&) = delete;
  CountedSleeps& operator=(const CountedSleeps&) = delete;

  int Count() const { return count; }

 private:
  static inline std::atomic<int> count = 0;
  static inline CountedSleeps* current = nullptr;

  sqlite3_vfs* original;
  sqlite3_vfs counting;
};

}  // namespace Testing
