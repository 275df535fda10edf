#pragma once

#include "core/prelude.h"

// Lets the kit's namespaces name each other's types without a prefix.
namespace TellurinSDK::Ads {
namespace Core {}
namespace Runtime {
namespace AdServices::AdmobService {}
namespace AdServices::ApplovinService {}
namespace AnalyticServices {}
namespace FirebaseServices {}
namespace Utils {}

using namespace Ads::Core;
using namespace AdServices::AdmobService;
using namespace AdServices::ApplovinService;
using namespace AnalyticServices;
using namespace FirebaseServices;
using namespace Utils;
}  // namespace Runtime
}  // namespace TellurinSDK::Ads
