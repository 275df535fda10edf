#pragma once

#include "core/prelude.h"
#include "engine/scene/template.h"

namespace Brokkel::App {

/// "Services": the kit, its overlay and the reminders, all on or under the one object that outlives the
/// scenes. Reads their settings, and throws DataError if they are malformed.
Template ServicesTemplate();

}  // namespace Brokkel::App
