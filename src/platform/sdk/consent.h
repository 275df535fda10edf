#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// Asks the player for privacy consent where the law wants it, and remembers the answer. Main thread only,
/// and so are its callbacks.
class Consent {
 public:
  /// Makes the listed devices behave as if they stood somewhere else.
  struct Rehearsal {
    bool inEuropeanEconomicArea = false;
    std::vector<std::string> deviceIds;
  };

  struct Request {
    bool underAge = false;
    std::optional<Rehearsal> rehearsal;
  };

  using Callback = std::function<void(const std::optional<std::string>& error)>;

  virtual ~Consent() = default;

  /// Finds out whether the player has to be asked.
  virtual void Update(const Request& request, Callback done) = 0;

  /// Calls `dismissed` when the form goes, or straight away if none is needed.
  virtual void ShowFormIfRequired(Callback dismissed) = 0;
};

}  // namespace Platform
