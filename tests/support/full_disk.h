#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Testing {

/// No file of this process can grow while it lasts, as on a full disk, or none past `largestBytes`. It must
/// not outlast the test, and the test logs nothing meanwhile, since the log may be a file too.
class FullDisk {
 public:
  explicit FullDisk(rlim_t largestBytes = 0) {
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit none = before;
    none.rlim_cur = largestBytes;
    setrlimit(RLIMIT_FSIZE, &none);
    signal(SIGXFSZ, SIG_IGN);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, SIG_DFL);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before{};
};

}  // namespace Testing
