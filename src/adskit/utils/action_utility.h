#pragma once

#include <functional>
#include <stop_token>

#include "adskit/prelude.h"

/// Moves work from an SDK's callback onto the frame loop. Any thread may call these; the action, which may be
/// empty, runs on the main one, and what it throws is logged.
namespace TellurinSDK::Ads::Runtime::Utils::ActionUtility {

/// After so much game time, unless `token` is stopped by then.
void StartActionDelay(std::function<void()> action, float delaySecs, std::stop_token token = {});

/// Before it returns if this is the main thread, and in the next frame if not. It can't be cancelled.
void StartActionOnMainThread(std::function<void()> action, const std::stop_token& token = {},
                             bool suppressError = true);

}  // namespace TellurinSDK::Ads::Runtime::Utils::ActionUtility
