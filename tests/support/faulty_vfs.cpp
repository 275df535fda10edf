/*
 * Puts a VFS of its own between SQLite and the default one, and makes chosen calls fail as a plan
 * says. The operations that a plan can strike go through Guarded, which asks Enter whether to
 * fail, runs the real call if not, and then tells Leave. Enter counts the operations and begins
 * the failure at the planned one; it ends once enough time has passed, on LetGo, or in Enter
 * itself. SQLite's sleeps only move that clock. One mutex guards the counts and the state of the
 * failure, as several threads may share them.
 */
#include "tests/support/faulty_vfs.h"

#include <memory>
#include <stdexcept>

#include <sqlite3.h>

namespace Testing {
namespace {

using Operation = FaultyVfs::Operation;
using Fault = FaultyVfs::Fault;

/// The slots of the write-ahead log's shared memory from which on there are the readers' marks, after the
/// locks for writing, checkpoints and recovery.
constexpr int kFirstReadMark = 3;

/// A file of the real VFS, with the way back to ours in front of it.
struct File {
  // Must come first: SQLite hands back a pointer to this, and Of casts it to the whole File.
  sqlite3_file base;
  FaultyVfs* vfs;

  // The real file lies right behind this one, in the room that szOsFile asks SQLite for.
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File& Of(sqlite3_file* file) {
  return *reinterpret_cast<File*>(file);
}

FaultyVfs& Owner(sqlite3_vfs* vfs) {
  return *static_cast<FaultyVfs*>(vfs->pAppData);
}

/// What the real VFS answers when the disk fails in that way.
int ErrorOf(Operation operation, Fault fault) {
  if (fault == Fault::Full) return SQLITE_FULL;
  if (fault == Fault::Busy) return SQLITE_BUSY;
  switch (operation) {
    case Operation::Open: return SQLITE_CANTOPEN;
    case Operation::Read: return SQLITE_IOERR_READ;
    case Operation::Write: return SQLITE_IOERR_WRITE;
    case Operation::Sync: return SQLITE_IOERR_FSYNC;
    case Operation::Truncate: return SQLITE_IOERR_TRUNCATE;
    case Operation::Lock: return SQLITE_IOERR_LOCK;
    case Operation::ShmMap: return SQLITE_IOERR_SHMMAP;
    case Operation::ShmLock: return SQLITE_IOERR_SHMLOCK;
    case Operation::kCount: break;
  }
  return SQLITE_IOERR;
}

/// Runs `operation` on the real file unless it is to fail.
template <class Call>
int Guarded(sqlite3_file* file, Operation operation, Call call,
            std::optional<FaultyVfs::LockRequest> lock = std::nullopt) {
  FaultyVfs& vfs = *Of(file).vfs;
  const bool fails = vfs.Enter(operation, lock);
  // A call that is to fail never reaches the real file, so a refused write leaves nothing behind,
  // not even a part of it.
  const int result = fails ? ErrorOf(operation, vfs.PlannedFault()) : call(Of(file).Real());
  vfs.Leave(operation);
  return result;
}

const sqlite3_io_methods& Methods(sqlite3_file* file) {
  // Goes past Guarded: a call made this way isn't counted, can't be failed and doesn't set off
  // afterOperation.
  return *Of(file).Real()->pMethods;
}

int Close(sqlite3_file* file) {
  return Methods(file).xClose(Of(file).Real());
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return Guarded(file, Operation::Read,
                 [&](sqlite3_file* real) { return real->pMethods->xRead(real, buffer, amount, offset); });
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  return Guarded(file, Operation::Write,
                 [&](sqlite3_file* real) { return real->pMethods->xWrite(real, buffer, amount, offset); });
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return Guarded(file, Operation::Truncate,
                 [&](sqlite3_file* real) { return real->pMethods->xTruncate(real, size); });
}

int Sync(sqlite3_file* file, int flags) {
  return Guarded(file, Operation::Sync,
                 [&](sqlite3_file* real) { return real->pMethods->xSync(real, flags); });
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Methods(file).xFileSize(Of(file).Real(), size);
}

int Lock(sqlite3_file* file, int level) {
  return Guarded(file, Operation::Lock,
                 [&](sqlite3_file* real) { return real->pMethods->xLock(real, level); });
}

int Unlock(sqlite3_file* file, int level) {
  return Methods(file).xUnlock(Of(file).Real(), level);
}

int CheckReservedLock(sqlite3_file* file, int* out) {
  return Methods(file).xCheckReservedLock(Of(file).Real(), out);
}

int FileControl(sqlite3_file* file, int op, void* argument) {
  return Methods(file).xFileControl(Of(file).Real(), op, argument);
}

int SectorSize(sqlite3_file* file) {
  return Methods(file).xSectorSize(Of(file).Real());
}

int DeviceCharacteristics(sqlite3_file* file) {
  return Methods(file).xDeviceCharacteristics(Of(file).Real());
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped) {
  return Guarded(file, Operation::ShmMap, [&](sqlite3_file* real) {
    return real->pMethods->xShmMap(real, region, size, extend, mapped);
  });
}

int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  // Letting go of a lock can't be refused.
  if ((flags & SQLITE_SHM_UNLOCK) != 0) return Methods(file).xShmLock(Of(file).Real(), offset, n, flags);
  return Guarded(
      file, Operation::ShmLock,
      [&](sqlite3_file* real) { return real->pMethods->xShmLock(real, offset, n, flags); },
      FaultyVfs::LockRequest{
          .shm = true, .first = offset, .count = n, .exclusive = (flags & SQLITE_SHM_EXCLUSIVE) != 0});
}

void ShmBarrier(sqlite3_file* file) {
  Methods(file).xShmBarrier(Of(file).Real());
}

int ShmUnmap(sqlite3_file* file, int deleting) {
  return Methods(file).xShmUnmap(Of(file).Real(), deleting);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
  return Methods(file).xFetch(Of(file).Real(), offset, amount, pages);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
  return Methods(file).xUnfetch(Of(file).Real(), offset, pages);
}

// SQLite uses the shared-memory methods, which the write-ahead log needs, only from version 2 on,
// and xFetch and xUnfetch only from version 3.
constexpr sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  File& wrapped = Of(file);
  // Without methods SQLite won't call xClose, so a failed open leaves it nothing to close.
  wrapped.base.pMethods = nullptr;
  wrapped.vfs = &Owner(vfs);
  // Tells later whether the real xOpen got anywhere: it stays null if the fault kept that call
  // from being made.
  wrapped.Real()->pMethods = nullptr;
  sqlite3_vfs& real = wrapped.vfs->Real();
  const int result = Guarded(file, Operation::Open, [&](sqlite3_file* opened) {
    return real.xOpen(&real, name, opened, flags, outFlags);
  });
  // SQLite closes only what has methods, and the real file closes itself if it fails to open.
  if (wrapped.Real()->pMethods != nullptr) {
    if (result == SQLITE_OK) {
      wrapped.base.pMethods = &kMethods;
    } else {
      wrapped.Real()->pMethods->xClose(wrapped.Real());
    }
  }
  return result;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
  // The real VFS gets itself as the argument, not ours, since its functions may look for their own
  // data in it.
  return Owner(vfs).Real().xDelete(&Owner(vfs).Real(), name, syncFolder);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  return Owner(vfs).Real().xAccess(&Owner(vfs).Real(), name, flags, out);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return Owner(vfs).Real().xFullPathname(&Owner(vfs).Real(), name, size, out);
}

void* DlOpen(sqlite3_vfs* vfs, const char* name) {
  return Owner(vfs).Real().xDlOpen(&Owner(vfs).Real(), name);
}

void DlError(sqlite3_vfs* vfs, int size, char* out) {
  Owner(vfs).Real().xDlError(&Owner(vfs).Real(), size, out);
}

void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))() {
  return Owner(vfs).Real().xDlSym(&Owner(vfs).Real(), library, symbol);
}

void DlClose(sqlite3_vfs* vfs, void* library) {
  Owner(vfs).Real().xDlClose(&Owner(vfs).Real(), library);
}

int Randomness(sqlite3_vfs* vfs, int size, char* out) {
  return Owner(vfs).Real().xRandomness(&Owner(vfs).Real(), size, out);
}

int SleepFor(sqlite3_vfs* vfs, int microseconds) {
  // Claims the full time without waiting, so SQLite's waits for a lock cost no real time but still
  // use up its timeout.
  Owner(vfs).Sleep(microseconds);
  return microseconds;
}

int CurrentTime(sqlite3_vfs* vfs, double* out) {
  return Owner(vfs).Real().xCurrentTime(&Owner(vfs).Real(), out);
}

int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
  return Owner(vfs).Real().xGetLastError(&Owner(vfs).Real(), size, out);
}

int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
  return Owner(vfs).Real().xCurrentTimeInt64(&Owner(vfs).Real(), out);
}

}  // namespace

FaultyVfs::FaultyVfs() : real(sqlite3_vfs_find(nullptr)), own(std::make_unique<sqlite3_vfs>()) {
  // Version 2 is where xCurrentTimeInt64 comes in, which ours passes on.
  if (real == nullptr || real->iVersion < 2) throw std::runtime_error("SQLite has no default VFS to wrap");
  *own = {
      .iVersion = 2,
      .szOsFile = int(sizeof(File)) + real->szOsFile,
      .mxPathname = real->mxPathname,
      .zName = "faulty",
      .pAppData = this,
      .xOpen = Open,
      .xDelete = Delete,
      .xAccess = Access,
      .xFullPathname = FullPathname,
      .xDlOpen = DlOpen,
      .xDlError = DlError,
      .xDlSym = DlSym,
      .xDlClose = DlClose,
      .xRandomness = Randomness,
      .xSleep = SleepFor,
      .xCurrentTime = CurrentTime,
      .xGetLastError = GetLastError,
      .xCurrentTimeInt64 = CurrentTimeInt64,
  };
  // The 1 makes it the default, so connections that name no VFS use it. SQLite keeps the pointer,
  // and pAppData points to this object, so neither may move or go while a connection is open.
  sqlite3_vfs_register(own.get(), 1);
}

FaultyVfs::~FaultyVfs() {
  sqlite3_vfs_unregister(own.get());
  // Names the default outright rather than leave SQLite to pick one of the VFSs that remain.
  sqlite3_vfs_register(real, 1);
}

bool FaultyVfs::CanFail(Operation operation, Fault fault) {
  switch (fault) {
    // Full strikes only what may need more room on the disk: a write, or the mapping of shared
    // memory.
    case Fault::Full: return operation == Operation::Write || operation == Operation::ShmMap;
    case Fault::Busy: return operation == Operation::Lock || operation == Operation::ShmLock;
    case Fault::IoError: return true;
    case Fault::kCount: break;
  }
  return false;
}

void FaultyVfs::Reset(std::optional<Plan> next) {
  const std::lock_guard lock(mutex);
  plan = next;
  failing = false;
  began.reset();
  held.reset();
  operations.fill(0);
  faultable.fill(0);
  asleep.clear();
  failedFor = 0;
}

void FaultyVfs::Pass(int64_t microseconds) {
  const std::lock_guard lock(mutex);
  // Time counts only during the failure. If the plan says 1000 and each sleep is 400, the sums are
  // 400, 800 and 1200, and the third ends it.
  if (failing && (failedFor += microseconds) >= plan->microseconds) failing = false;
}

void FaultyVfs::LetGo() {
  const std::lock_guard lock(mutex);
  // began stays set, so the plan doesn't start a second time.
  failing = false;
}

bool FaultyVfs::IsFailing() const {
  const std::lock_guard lock(mutex);
  return failing;
}

std::optional<FaultyVfs::Operation> FaultyVfs::BeganAt() const {
  const std::lock_guard lock(mutex);
  return began;
}

int64_t FaultyVfs::Count(Operation operation) const {
  const std::lock_guard lock(mutex);
  return operations[size_t(operation)];
}

int64_t FaultyVfs::Count(Fault fault) const {
  const std::lock_guard lock(mutex);
  // After a run without a plan this tells how many places there are to fail: 40 means that the
  // same run can reach an nth from 0 to 39.
  return faultable[size_t(fault)];
}

int64_t FaultyVfs::AskedToSleep(std::thread::id thread) const {
  const std::lock_guard lock(mutex);
  const auto found = asleep.find(thread);
  return found != asleep.end() ? found->second : 0;
}

bool FaultyVfs::LockRequest::MeetsHolderOf(const LockRequest& held) const {
  if (shm != held.shm) return false;
  // A level of the file's lock that was refused is refused with every level above it.
  if (!shm) return first >= held.first;
  // Slots run from first up to, but not including, first + count. A holder of slot 3 alone (3, 1)
  // meets a request for 0 to 3 (0, 4), since 0 < 4 and 3 < 4, but not one for 1 and 2 (1, 2),
  // since 3 < 3 fails.
  const bool overlaps = first < held.first + held.count && held.first < first + count;
  // One that refused a shared slot holds it alone; one that refused only a slot of our own may share it.
  return overlaps && (!held.exclusive || exclusive);
}

bool FaultyVfs::Enter(Operation operation, std::optional<LockRequest> request) {
  const std::lock_guard lock(mutex);
  ++operations[size_t(operation)];
  // One operation counts towards every fault that can strike it. After an open, a read and a
  // write, IoError stands at 3 and Full at 1, so nth = 2 of the first and nth = 0 of the second
  // both mean the write.
  for (size_t fault = 0; fault < faultable.size(); ++fault) {
    if (!CanFail(operation, Fault(fault))) continue;
    if (plan && plan->fault == Fault(fault) && faultable[fault] == plan->nth && !began) {
      began = operation;
      held = request;
      failing = true;
    }
    ++faultable[fault];
  }
  if (!failing || !CanFail(operation, plan->fault)) return false;
  if (plan->fault != Fault::Busy) return true;
  // Busy refuses only a request that clashes with the one it began at; other slots can still be
  // locked.
  if (!request || !held || !request->MeetsHolderOf(*held)) return false;
  // Another program holds a reader's mark alone only for as long as it takes to move it.
  if (held->shm && held->first >= kFirstReadMark) failing = false;
  // This request is still refused; the next for the same mark gets through.
  return true;
}

void FaultyVfs::Leave(Operation operation) {
  int64_t number = 0;
  {
    const std::lock_guard lock(mutex);
    number = operations[size_t(operation)] - 1;
  }
  // Called without the lock, so it may use this object's other methods. It runs after failed
  // operations too.
  if (afterOperation) afterOperation(operation, number);
}

void FaultyVfs::Sleep(int64_t microseconds) {
  {
    const std::lock_guard lock(mutex);
    asleep[std::this_thread::get_id()] += microseconds;
  }
  // Pass takes the same mutex, so it has to be given up first.
  Pass(microseconds);
}

}  // namespace Testing
