#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/sdk/ad_report.h"
#include "platform/sdk/remote_values.h"

namespace Desktop {

/// How a stand-in answers one kind of request.
struct Reply {
  enum Kind { kSucceed, kFail, kNever };

  Kind kind = kSucceed;
  float delay = 0.1f;  ///< Real seconds.
};

/// How the SDK stand-ins behave. A change applies to the requests that the next step takes up, so it can be
/// made at any time between two steps. Clicking and closing are done with touches; see AdStage.
struct SdkScript {
  /// For both networks. A load that fails is "no fill".
  Reply& Load(Platform::AdFormat format) { return loads.at(size_t(format)); }
  /// For the full-screen formats.
  Reply& Open(Platform::AdFormat format) { return opens.at(size_t(format)); }

  void SetAll(Reply::Kind kind) {
    for (Reply* reply : {&consentUpdate, &mainStart, &secondStart, &analyticsStart, &fetch})
      reply->kind = kind;
    for (Reply& reply : loads) reply.kind = kind;
    for (Reply& reply : opens) reply.kind = kind;
  }

  Reply consentUpdate;
  bool consentRequired = true;  ///< Until the form has been answered once.
  bool consentFormFails = false;

  Reply mainStart;    ///< The network can't report a failure, so it just stays silent.
  Reply secondStart;  ///< A failure is an adapter that isn't ready.
  std::array<Reply, 5> loads;
  std::array<Reply, 5> opens;
  float rewardSeconds = 4;  ///< How long a rewarded card has to be watched.

  Reply analyticsStart;
  Reply fetch;
  Platform::RemoteValues::FetchStatus::State fetchFailure = Platform::RemoteValues::FetchStatus::State::Error;
  std::map<std::string, std::string> remoteValues;  ///< Laid over those of remote_config.json.
};

}  // namespace Desktop
