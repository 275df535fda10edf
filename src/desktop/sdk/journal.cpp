/*
 * Keeps each event twice: in a bounded deque that is read back as copies, and, if there is a
 * folder, as a line of JSON handed to the line file. Add holds one mutex for both, so memory and
 * file have the events in the same order. Calls that write to the file return a change, which Tell
 * turns into log messages.
 */
#include "desktop/sdk/journal.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace Desktop {
namespace {

// The replace handler puts U+FFFD in place of invalid UTF-8. The default handler would throw, and
// the exception would leave Add.
std::string JsonText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The object is put together by hand so that parameters keep their order and repeated names
// survive; a default nlohmann object would sort and merge them. An event "start" with a double
// level of 3 becomes {"event": "start", "params": {"level": 3.0}}.
std::string LineOf(const Journal::Entry& entry) {
  std::string parameters;
  for (const auto& [name, value] : entry.parameters) {
    if (!parameters.empty()) parameters += ", ";
    parameters += JsonText(name) + ": " + std::visit([](const auto& held) { return JsonText(held); }, value);
  }
  return fmt::format("{{\"event\": {}, \"params\": {{{}}}}}\n", JsonText(entry.name), parameters);
}

}  // namespace

std::string Journal::Entry::operator[](std::string_view parameterName) const {
  // If a name occurs twice, the first one counts.
  const auto found = std::ranges::find(parameters, parameterName, &Platform::Analytics::Parameter::name);
  if (found == parameters.end()) return {};
  const auto* number = std::get_if<double>(&found->value);
  return number != nullptr ? Engine::NumberText(*number) : std::get<std::string>(found->value);
}

Journal::Journal(const std::filesystem::path& folder, const std::string& fileName) {
  if (folder.empty()) return;
  const std::filesystem::path path = folder / fileName;
  file.emplace(Engine::LineFile::Settings{.file = path,
                                          .movedAside = path.string() + ".1",
                                          .fullBytes = kMaxFileBytes,
                                          .waitingBytes = kMaxWaitingBytes});
}

Journal::~Journal() {
  if (!file) return;
  Tell(file->TryAgain());
  if (file->Unwritten() > 0)
    Engine::Log::Warning("{}: events that found no room on the disk, lost: {}", file->Path().string(),
                         file->Unwritten());
}

void Journal::Add(Entry entry) {
  // Must precede the move below, since LineOf still reads the entry.
  const std::lock_guard lock(mutex);
  // Handed to the system at once, so that it can be followed live, but never waited for on the disk.
  if (file) Tell(file->Add(LineOf(entry)));
  // Testing for equality is enough, because the deque grows by one entry at a time under the lock.
  // The 10,001st event pushes out the first, from memory only.
  if (entries.size() == kMaxEntries) entries.pop_front();
  entries.push_back(std::move(entry));
}

void Journal::TryAgain() {
  const std::lock_guard lock(mutex);
  if (file) Tell(file->TryAgain());
}

// Reads the file without a check, so it may be called only when there is one.
void Journal::Tell(const Engine::LineFile::Change& change) const {
  if (change.fellBehind)
    Engine::Log::Warning("{} can't be written ({}): its events wait for room", file->Path().string(),
                         file->Problem());
  if (change.caughtUp)
    Engine::Log::Info("{} has room again, and the events that waited", file->Path().string());
  if (change.dropped > 0)
    Engine::Log::Warning("{}: events that found no room to wait, lost: {}", file->Path().string(),
                         change.dropped);
}

std::vector<Journal::Entry> Journal::Entries() const {
  const std::lock_guard lock(mutex);
  return {entries.begin(), entries.end()};
}

std::vector<Journal::Entry> Journal::Named(std::string_view name) const {
  // Entries takes the lock and returns a copy, so the filter runs unlocked. Taking the lock here
  // as well would deadlock, as the mutex isn't recursive.
  std::vector<Entry> named = Entries();
  std::erase_if(named, [&](const Entry& entry) { return entry.name != name; });
  return named;
}

std::vector<std::string> Journal::Names() const {
  std::vector<std::string> names;
  std::ranges::transform(Entries(), std::back_inserter(names), &Entry::name);
  return names;
}

void Journal::Forget() {
  const std::lock_guard lock(mutex);
  entries.clear();
}

}  // namespace Desktop
