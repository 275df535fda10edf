#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

// Types that mark something and have no behaviour.
namespace Brokkel {

struct Check {};

/// Marks a field that is meant to be looked up rather than wired.
struct AutoFindAttribute {};

/// A host for the routines of code that has no component of its own.
class AsyncProcessor final : public Component {};

}  // namespace Brokkel
