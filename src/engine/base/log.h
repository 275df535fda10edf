#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// The log. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Silent };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(arguments)...));
}

/// Runs `action`. If it throws, the error is logged after `context` and goes no further.
template <class Action>
void Guard(std::string_view context, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Error("{}: {}", context, error.what());
  }
}

/// Lines below `level` no longer reach the terminal. At first that is Warning.
void SetTerminalLevel(Level level);

/// Also writes every line to `file`, after what it holds, and moves it aside when it grows large. Warns if it
/// can't be opened. Lines that find no room on the disk wait for it, or are counted in the file once there
/// is.
void OpenFile(const std::filesystem::path& file);

/// Stops writing to the file, after a last attempt to write what waits.
void CloseFile();

/// Collects what is logged for as long as it exists.
class Capture {
 public:
  /// Lines below `lowest` are not kept.
  explicit Capture(Level lowest = Level::Info);
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<std::string> Lines(Level level) const;

  /// Returns the lines of `level` and forgets them.
  std::vector<std::string> Take(Level level);

  /// Whether a line of any level contains `text`.
  bool Contains(std::string_view text) const;

 private:
  friend void Write(Level level, std::string_view message);

  struct Line {
    Level level;
    std::string text;
  };

  Level lowest;
  std::vector<Line> lines;
};

}  // namespace Engine::Log
