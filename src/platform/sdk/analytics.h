#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// Where the game's events go. Any thread may call it.
class Analytics {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, double> value;

    bool operator==(const Parameter&) const = default;
  };

  struct Availability {
    bool available = false;
    std::string status;  ///< For the log.
  };

  virtual ~Analytics() = default;

  /// Checks, and mends if it can, what the service needs on the device. Calls back on a worker thread.
  virtual void CheckDependencies(std::function<void(const Availability&)> done) = 0;

  virtual void EnableCollection() = 0;

  /// May throw.
  virtual void Send(const std::string& event, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace Platform
