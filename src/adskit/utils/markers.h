#pragma once

#include "adskit/prelude.h"
#include "engine/scene/component.h"

namespace TellurinSDK::Ads::Runtime {

/// Places in the kit for two integrations that this game does without.
class FacebookManager final : public Component {};
class InAppReview final : public Component {};

}  // namespace TellurinSDK::Ads::Runtime
