/*
 * Serves values from three tables. Fetch fills the fetched one, Activate copies it over the active
 * one, and Read looks in the active one before the defaults, so new values stay invisible until
 * they are activated. One mutex guards the tables and the status.
 */
#include "desktop/sdk/remote_values_stand_in.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/timing/time.h"

namespace Desktop {
namespace {

constexpr std::chrono::hours kThrottling{1};

}  // namespace

void RemoteValuesStandIn::SetDefaults(const Table& values, std::function<void()> done) {
  const std::lock_guard lock(mutex);
  defaults = values;
  context.dispatcher.CallBack(std::move(done));
}

void RemoteValuesStandIn::Fetch(std::chrono::seconds /*cacheAge*/, std::function<void(Outcome)> done) {
  context.dispatcher.Answer(context.script.fetch, [this, done = std::move(done)](bool succeeded) {
    // Done before the lock is taken, so that readers don't wait for the disk.
    const std::optional<Table> values = succeeded && SdkContext::IsOnline() ? AskServer() : std::nullopt;
    const std::lock_guard lock(mutex);
    // A failed fetch keeps what the last good one brought.
    if (values) fetched = *values;
    // The time is an hour from now after a success as well as a failure.
    status = {values ? FetchStatus::State::Success : context.script.fetchFailure,
              Engine::Time::WallTime() + kThrottling};
    context.dispatcher.CallBack(
        [done, outcome = values ? Outcome::Completed : Outcome::Faulted] { done(outcome); });
  });
}

std::optional<RemoteValuesStandIn::Table> RemoteValuesStandIn::AskServer() const {
  Table values = context.script.remoteValues;
  const std::filesystem::path file = dataFolder / "remote_config.json";
  std::error_code error;
  // A missing file is no failure: the script's values are the whole answer.
  if (dataFolder.empty() || !std::filesystem::is_regular_file(file, error)) return values;

  const auto object = nlohmann::json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
  // Malformed text is parsed to a discarded value, which isn't an object and so is refused here
  // too. Nested objects and arrays are refused because a table holds only text.
  if (!object.is_object() ||
      std::any_of(object.begin(), object.end(), [](const auto& value) { return value.is_structured(); })) {
    Engine::Log::Warning("{}: expected a flat JSON object", file.string());
    return std::nullopt;
  }
  for (const auto& [key, value] : object.items())
    values.emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
  return values;
}

Platform::RemoteValues::FetchStatus RemoteValuesStandIn::LastFetch() const {
  const std::lock_guard lock(mutex);
  return status;
}

void RemoteValuesStandIn::Activate(std::function<void()> done) {
  const std::lock_guard lock(mutex);
  // Replaces the whole table, so a key that the last fetch no longer had falls back to its
  // default.
  active = fetched;
  context.dispatcher.CallBack(std::move(done));
}

Platform::RemoteValues::Value RemoteValuesStandIn::Read(const std::string& key) const {
  const std::lock_guard lock(mutex);
  if (active.contains(key)) return {Value::Source::Server, active.at(key)};
  if (defaults.contains(key)) return {Value::Source::Default, defaults.at(key)};
  return {};
}

}  // namespace Desktop
