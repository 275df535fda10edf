#pragma once

#include "desktop/sdk/local_ad.h"
#include "platform/sdk/consent.h"

namespace Desktop {

/// Shows its form at every start until it has been answered, and keeps the answer among the preferences.
class ConsentStandIn final : public Platform::Consent {
 public:
  explicit ConsentStandIn(const SdkContext& context) : context(context) {}

  void Update(const Request& request, Callback done) override;
  void ShowFormIfRequired(Callback dismissed) override;

 private:
  SdkContext context;
};

}  // namespace Desktop
