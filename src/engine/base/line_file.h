#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

/// A file that grows by whole lines, as a log or a journal does. A line that can't be written, as on a full
/// disk, leaves nothing of itself in the file: it waits in memory, up to a bound, and is written before any
/// later line once there is room. Lines that come while the bound is reached are dropped, and counted. A full
/// file is moved aside before the next line. One thread at a time.
class LineFile {
 public:
  struct Settings {
    std::filesystem::path file;
    std::filesystem::path movedAside;  ///< Where a full file goes, in place of the one before.
    uintmax_t fullBytes = 1 << 20;     ///< A file of this many bytes is moved aside.
    size_t waitingBytes = 256 << 10;   ///< Bytes of lines that may wait in memory for room.
    /// If given, the line written where lines were dropped, given their number.
    std::function<std::string(size_t)> droppedLine;
  };

  /// What a call changed.
  struct Change {
    bool fellBehind = false;  ///< Lines wait, where none did before the call.
    bool caughtUp = false;    ///< All that waited is written, where lines waited before the call.
    size_t dropped = 0;       ///< Lines lost between those written, on catching up.
  };

  /// Lines go to the end of what the file already holds.
  explicit LineFile(Settings settings);
  /// Makes a last attempt to write what waits.
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  /// `line` ends in a newline. It is written now, after all that waited, or waits its turn.
  Change Add(std::string line);

  /// Writes what waits, if there is room now.
  Change TryAgain();

  /// Lines that the file doesn't hold, in memory or dropped, that would be lost if it were closed now.
  size_t Unwritten() const;

  const std::filesystem::path& Path() const { return settings.file; }
  bool IsOpen() const;

  /// Why the file last failed to open or to take a line.
  const std::string& Problem() const { return problem; }

 private:
  bool IsBehind() const { return !waiting.empty() || dropped > 0; }
  Change Between(bool wasBehind);
  void WriteWaiting();
  bool Write(const std::string& line);
  bool WriteWhole(const std::string& line);
  /// Removes the part of a line that fit, so that the line is written whole when there is room.
  void TakeBack(size_t written);
  bool Open();
  void Close();

  Settings settings;
  std::deque<std::string> waiting;
  size_t waitingBytes = 0;
  size_t dropped = 0;  ///< Lines lost after the last one that waits.
  size_t droppedOnCatchingUp =
      0;  ///< Lines lost before the ones that wait, since the file was last caught up.
  std::string problem;
  int descriptor = -1;
  uintmax_t fileBytes = 0;
};

}  // namespace Engine
