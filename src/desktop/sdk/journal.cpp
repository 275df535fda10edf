#include "desktop/sdk/journal.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace Desktop {
namespace {

std::string JsonText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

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
  const auto found = std::ranges::find(parameters, parameterName, &Platform::Analytics::Parameter::name);
  if (found == parameters.end()) return {};
  const auto* number = std::get_if<double>(&found->value);
  return number != nullptr ? Engine::NumberText(*number) : std::get<std::string>(found->value);
}

Journal::Journal(const std::filesystem::path& folder, const std::string& fileName)
    : file(folder.empty() ? folder : folder / fileName) {}

void Journal::Add(Entry entry) {
  const std::lock_guard lock(mutex);
  if (!file.empty()) Append(LineOf(entry));
  if (entries.size() == kMaxEntries) entries.pop_front();
  entries.push_back(std::move(entry));
}

void Journal::Append(const std::string& line) {
  if (!stream.is_open() || fileBytes >= kMaxFileBytes) Open();
  // Handed to the system at once, so that it can be followed live, but never waited for on the disk.
  stream << line << std::flush;
  fileBytes += line.size();
  if (stream) return;
  Engine::Log::Warning("{} can't be written", file.string());
  file.clear();
}

void Journal::Open() {
  stream.close();
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  fileBytes = std::filesystem::file_size(file, error);
  if (error) fileBytes = 0;
  if (fileBytes >= kMaxFileBytes) {
    std::filesystem::rename(file, file.string() + ".1", error);
    fileBytes = 0;
  }
  stream.open(file, fileBytes == 0 ? std::ios::trunc : std::ios::app);
}

std::vector<Journal::Entry> Journal::Entries() const {
  const std::lock_guard lock(mutex);
  return {entries.begin(), entries.end()};
}

std::vector<Journal::Entry> Journal::Named(std::string_view name) const {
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
