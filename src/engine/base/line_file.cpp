/*
 * Appends lines through a file descriptor and queues those that fail. Add and TryAgain first drain
 * the queue with WriteWaiting. Write opens the file or moves it aside as needed, and WriteWhole
 * puts the bytes in, or takes back a partial line. Comparing IsBehind before and after gives the
 * Change that callers receive.
 */
#include "engine/base/line_file.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

LineFile::LineFile(Settings settings) : settings(std::move(settings)) {
  Open();
}

LineFile::~LineFile() {
  TryAgain();
  Close();
}

LineFile::Change LineFile::Add(std::string line) {
  const bool wasBehind = IsBehind();
  WriteWaiting();
  if (!IsBehind() && Write(line)) return Between(wasBehind);
  // After one drop, later lines are dropped too, even if they would fit, so the gap stays in one
  // place. With a bound of 100 and 90 waiting, a line of 20 is dropped, and so is a following line
  // of 5.
  if (dropped == 0 && waitingBytes + line.size() <= settings.waitingBytes) {
    waitingBytes += line.size();
    waiting.push_back(std::move(line));
  } else {
    ++dropped;
  }
  return Between(wasBehind);
}

LineFile::Change LineFile::TryAgain() {
  const bool wasBehind = IsBehind();
  WriteWaiting();
  return Between(wasBehind);
}

size_t LineFile::Unwritten() const {
  return waiting.size() + dropped + droppedOnCatchingUp;
}

bool LineFile::IsOpen() const {
  return descriptor >= 0;
}

LineFile::Change LineFile::Between(bool wasBehind) {
  Change change{.fellBehind = !wasBehind && IsBehind(), .caughtUp = wasBehind && !IsBehind()};
  // Reported only now, as the line that marks a gap may itself have had to wait.
  if (change.caughtUp) change.dropped = std::exchange(droppedOnCatchingUp, 0);
  return change;
}

void LineFile::WriteWaiting() {
  while (!waiting.empty()) {
    if (!Write(waiting.front())) return;
    waitingBytes -= waiting.front().size();
    waiting.pop_front();
  }
  if (dropped == 0) return;
  droppedOnCatchingUp += dropped;
  const size_t gap = std::exchange(dropped, 0);
  if (!settings.droppedLine) return;
  std::string line = settings.droppedLine(gap);
  if (Write(line)) return;
  waitingBytes += line.size();
  // Queued whatever the bound. As `dropped` is 0 again, new lines can queue behind it.
  waiting.push_back(std::move(line));
}

bool LineFile::Write(const std::string& line) {
  if (!IsOpen() && !Open()) return false;
  // Tested before writing, so the last line may carry the file past the limit. Without
  // `movedAside` it grows on.
  if (fileBytes >= settings.fullBytes && !settings.movedAside.empty()) {
    Close();
    std::error_code error;
    // If this fails, Open carries on with the same full file, and the next line tries again.
    std::filesystem::rename(settings.file, settings.movedAside, error);
    if (!Open()) return false;
  }
  return WriteWhole(line);
}

bool LineFile::WriteWhole(const std::string& line) {
  size_t written = 0;
  while (written < line.size()) {
    const ssize_t result = ::write(descriptor, line.data() + written, line.size() - written);
    if (result > 0) {
      written += size_t(result);
    } else if (result < 0 && errno == EINTR) {
      continue;
    } else {
      problem = result < 0 ? std::generic_category().message(errno) : "nothing could be written";
      if (written > 0) TakeBack(written);
      return false;
    }
  }
  fileBytes += written;
  return true;
}

void LineFile::TakeBack(size_t written) {
  // The file is measured again, as another program may have added to it since it was opened. Should this
  // fail, the file is opened afresh next time, to go on from wherever it then ends.
  struct stat status {};
  // With 1000 bytes in the file, 30 of them from the broken line, it is cut to 970.
  if (::fstat(descriptor, &status) != 0 || ::ftruncate(descriptor, status.st_size - off_t(written)) != 0) {
    Close();
    return;
  }
  fileBytes = uintmax_t(status.st_size) - written;
}

bool LineFile::Open() {
  std::error_code ignored;
  // A failure here shows up when opening the file, which then supplies the message.
  std::filesystem::create_directories(settings.file.parent_path(), ignored);
  descriptor = ::open(settings.file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  struct stat status {};
  if (descriptor >= 0 && ::fstat(descriptor, &status) == 0) {
    fileBytes = uintmax_t(status.st_size);
    return true;
  }
  // Read before Close, which may change `errno`.
  problem = std::generic_category().message(errno);
  Close();
  return false;
}

void LineFile::Close() {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

}  // namespace Engine
