#pragma once

// Lets the game's namespaces name the engine's types, and the shared ones, without a prefix. Every header
// above the platform layer includes it, directly or not.

namespace Engine {}

namespace Brokkel {
namespace Core::Data {}
namespace Core::Enums {}
namespace Core::Interfaces {}

using namespace Engine;
using namespace Core::Data;
using namespace Core::Enums;
using namespace Core::Interfaces;
}  // namespace Brokkel

namespace Game {
using namespace Brokkel;
}
namespace Pavok {
using namespace Brokkel;
}
namespace TellurinSDK {
using namespace Brokkel;
}
namespace VOX {
using namespace Brokkel;
}
