#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

struct sqlite3_vfs;

namespace Testing {

/// Stands between SQLite and the disk for as long as it lives, as the default way to files, so that every
/// connection of the process goes through it. It counts what SQLite asks of the disk, and can make one of
/// those operations fail and go on failing, as a disk that fills, a device that errs or another program that
/// holds the lock would, for a while. Connections must be closed before it ends.
///
/// Nobody sleeps when SQLite asks to, as for a lock: the test is alone with its files, so waiting would
/// change nothing but its length. The time asked for still counts towards the fault's end, as the time that
/// the test says has passed does.
class FaultyVfs {
 public:
  enum class Operation { Open, Read, Write, Sync, Truncate, Lock, ShmMap, ShmLock, kCount };
  enum class Fault { Full, IoError, Busy, kCount };

  /// The failure of `fault` that begins at the `nth` operation that it can fail, counted from 0, and lasts
  /// `microseconds`.
  struct Plan {
    Fault fault;
    int64_t nth;
    int64_t microseconds;
  };

  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  /// Whether `fault` can come from `operation`: a full disk from what makes a file grow, another program's
  /// hold from a lock, and an error of the device from anything. While a full disk or an erring device lasts,
  /// every operation that it can fail fails; while another program holds a lock, only those that meet it.
  static bool CanFail(Operation operation, Fault fault);

  /// Starts counting afresh, with the fault to come, or none.
  void Reset(std::optional<Plan> plan = std::nullopt);
  /// Time has passed, as for a frame.
  void Pass(int64_t microseconds);
  /// From now on nothing more fails.
  void LetGo();
  bool IsFailing() const;
  /// At which kind of operation the planned fault began, if it has.
  std::optional<Operation> BeganAt() const;

  /// Operations of that kind since the last reset, including those that failed.
  int64_t Count(Operation operation) const;
  /// Operations since the last reset that `fault` could have failed.
  int64_t Count(Fault fault) const;
  /// Microseconds that SQLite has asked to wait on that thread since the last reset, as for a lock.
  int64_t AskedToSleep(std::thread::id thread) const;

  /// Called after each operation, with the operation's number among its kind, from 0, once it has been done
  /// or has failed. It may look at the files but must not call SQLite.
  std::function<void(Operation, int64_t)> afterOperation;

  /// A lock asked for: a level of the file's lock, or slots of the shared memory's.
  struct LockRequest {
    bool shm = false;
    int first = 0;  ///< The level, or the first slot.
    int count = 1;
    bool exclusive = true;

    /// Whether another program that holds what made `held` fail also makes this fail.
    bool MeetsHolderOf(const LockRequest& held) const;
  };

  /// Whether the operation is to fail, and counts it. For the file methods.
  bool Enter(Operation operation, std::optional<LockRequest> lock = std::nullopt);
  void Leave(Operation operation);
  void Sleep(int64_t microseconds);
  Fault PlannedFault() const { return plan ? plan->fault : Fault::kCount; }
  sqlite3_vfs& Real() { return *real; }

 private:
  mutable std::mutex mutex;
  sqlite3_vfs* real;
  std::unique_ptr<sqlite3_vfs> own;
  std::optional<Plan> plan;
  bool failing = false;
  std::optional<Operation> began;
  /// What another program holds, for a held lock.
  std::optional<LockRequest> held;
  std::array<int64_t, size_t(Operation::kCount)> operations{};
  std::array<int64_t, size_t(Fault::kCount)> faultable{};
  std::map<std::thread::id, int64_t> asleep;
  int64_t failedFor = 0;  ///< Microseconds.
};

}  // namespace Testing
