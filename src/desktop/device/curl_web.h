#pragma once

#include "platform/web.h"

namespace Desktop {

/// Web requests through libcurl, each on a thread of its own.
class CurlWeb final : public Platform::Web {
 public:
  std::shared_ptr<Platform::WebRequest> Get(const std::string& url, float limitSeconds) override;
  std::shared_ptr<Platform::WebRequest> Post(const std::string& url, const Form& form,
                                             float limitSeconds) override;
};

}  // namespace Desktop
