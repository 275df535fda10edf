#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace Platform {

/// Settings that a server can change after release. All values are text. Any thread may call it, and it may
/// call back on any.
class RemoteValues {
 public:
  /// How the request itself ended, whatever the server said.
  enum class Outcome { Completed, Cancelled, Faulted };

  struct FetchStatus {
    enum class State { Pending, Success, Throttled, Error, OtherFailure };

    State state = State::Pending;
    std::chrono::system_clock::time_point throttledUntil;
  };

  struct Value {
    enum class Source { None, Default, Server };

    Source source = Source::None;
    std::string text;
  };

  virtual ~RemoteValues() = default;

  virtual void SetDefaults(const std::map<std::string, std::string>& defaults,
                           std::function<void()> done) = 0;

  /// Asks the server, unless its last answer is younger than `cacheAge`.
  virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(Outcome)> done) = 0;
  virtual FetchStatus LastFetch() const = 0;

  /// Lets Read give what was fetched.
  virtual void Activate(std::function<void()> done) = 0;
  virtual Value Read(const std::string& key) const = 0;
};

}  // namespace Platform
