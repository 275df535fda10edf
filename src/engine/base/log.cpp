/*
 * Passes each line to a terminal sink, to a file sink if one is open, and to the live captures.
 * The one Outputs object holds all of them behind a mutex, which is recursive because some
 * functions here call others that lock it again. Lines come in through Write; OpenFile and
 * CloseFile swap the logger's list of sinks, and a Capture stays listed for as long as it lives.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/base/line_file.h"

namespace Engine::Log {
namespace {

constexpr size_t kFileBytes = 1 << 20;

spdlog::level::level_enum ToSpdlog(Level level) {
  // The order must follow Level, whose value is the index: Error is 2 and gives err.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                               spdlog::level::off};
  return kLevels[size_t(level)];
}

/// Writes the log a whole line at a time. While the disk is full, lines wait for room, and those that find no
/// room to wait are counted in a line of their own.
class FileSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // "game.log" is moved aside as "game.1.log" in the same folder. The callback holds this sink's
  // address and uses the base class's formatter, which outlives the lines member.
  explicit FileSink(const std::filesystem::path& file)
      : lines({.file = file,
               .movedAside = file.parent_path() / (file.stem().string() + ".1" + file.extension().string()),
               .fullBytes = kFileBytes,
               .droppedLine = [this](size_t dropped) { return DroppedLine(dropped); }}) {}

  const LineFile& Lines() const { return lines; }

 private:
  void sink_it_(const spdlog::details::log_msg& message) override {
    spdlog::memory_buf_t text;
    formatter_->format(message, text);
    lines.Add({text.data(), text.size()});
  }

  // Runs after each logged line, since the logger flushes from info up, so waiting lines get
  // another try with each new one.
  void flush_() override { lines.TryAgain(); }

  std::string DroppedLine(size_t dropped) {
    const std::string text = fmt::format("Lines of the log that found no room to wait, lost: {}", dropped);
    spdlog::memory_buf_t line;
    formatter_->format(spdlog::details::log_msg("", spdlog::level::warn, text), line);
    return {line.data(), line.size()};
  }

  LineFile lines;
};

/// The log outlives any one application: it must report why one failed to start.
struct Outputs {
  Outputs() {
    terminal->set_pattern("%^%l%$: %v");
    terminal->set_level(spdlog::level::warn);
    logger.flush_on(spdlog::level::info);
  }

  std::recursive_mutex mutex;
  // Must be declared before the logger, which is built from it.
  spdlog::sink_ptr terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  spdlog::logger logger{"", terminal};
  std::vector<Capture*> captures;
};

Outputs& GetOutputs() {
  static Outputs outputs;
  return outputs;
}

}  // namespace

void Write(Level level, std::string_view message) {
  const std::lock_guard lock(GetOutputs().mutex);
  GetOutputs().logger.log(ToSpdlog(level), message);
  for (Capture* capture : GetOutputs().captures) {
    // A capture from Warning up keeps Warning and Error but skips Info.
    if (level >= capture->lowest) capture->lines.push_back({level, std::string(message)});
  }
}

void SetTerminalLevel(Level level) {
  GetOutputs().terminal->set_level(ToSpdlog(level));
}

void OpenFile(const std::filesystem::path& file) {
  const std::lock_guard lock(GetOutputs().mutex);
  auto sink = std::make_shared<FileSink>(file);
  // Checked before the list of sinks changes, so a file that can't be opened leaves the present
  // outputs as they were.
  if (!sink->Lines().IsOpen()) {
    // Goes through Write, which locks the mutex this thread already holds.
    Warning("No log file is kept: {} can't be opened ({})", file.string(), sink->Lines().Problem());
    return;
  }
  GetOutputs().logger.sinks() = {GetOutputs().terminal, std::move(sink)};
}

void CloseFile() {
  const std::lock_guard lock(GetOutputs().mutex);
  GetOutputs().logger.sinks() = {GetOutputs().terminal};
}

Capture::Capture(Level lowest) : lowest(lowest) {
  const std::lock_guard lock(GetOutputs().mutex);
  GetOutputs().captures.push_back(this);
}

Capture::~Capture() {
  const std::lock_guard lock(GetOutputs().mutex);
  std::erase(GetOutputs().captures, this);
}

std::vector<std::string> Capture::Lines(Level level) const {
  const std::lock_guard lock(GetOutputs().mutex);
  std::vector<std::string> texts;
  for (const Line& line : lines) {
    if (line.level == level) texts.push_back(line.text);
  }
  return texts;
}

std::vector<std::string> Capture::Take(Level level) {
  const std::lock_guard lock(GetOutputs().mutex);
  // Copied and erased under one lock, so no line logged in between is lost.
  std::vector<std::string> texts = Lines(level);
  std::erase_if(lines, [level](const Line& line) { return line.level == level; });
  return texts;
}

bool Capture::Contains(std::string_view text) const {
  const std::lock_guard lock(GetOutputs().mutex);
  return std::ranges::any_of(lines,
                             [text](const Line& line) { return line.text.find(text) != line.text.npos; });
}

}  // namespace Engine::Log
