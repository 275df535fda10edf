#pragma once

#include "core/prelude.h"
#include "engine/scene/template.h"

namespace Brokkel::App {

/// The GameManager with the cover that it fades.
Template GameManagerTemplate();

}  // namespace Brokkel::App
