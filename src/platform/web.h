#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/timing/routine.h"
#include "platform/services.h"

namespace Platform {

/// A request on its way. A routine can await it; dropping it cancels it.
class WebRequest : public Engine::Condition {
 public:
  struct Response {
    bool Succeeded() const { return error.empty(); }

    long status = 0;  ///< HTTP's, or 0 if there was no answer.
    std::string body;
    std::string error;  ///< Also set for a status of 400 or more.
  };

  /// Only once the wait is over.
  virtual const Response& Result() const = 0;
};

/// HTTP and HTTPS, off the main thread. Every request ends within its time limit.
class Web {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;

  virtual ~Web() = default;

  virtual std::shared_ptr<WebRequest> Get(const std::string& url, float limitSeconds) = 0;
  virtual std::shared_ptr<WebRequest> Post(const std::string& url, const Form& form, float limitSeconds) = 0;
};

}  // namespace Platform
