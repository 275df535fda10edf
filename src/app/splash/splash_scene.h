#pragma once

#include "core/prelude.h"
#include "engine/scene/template.h"

namespace Brokkel::App {

/// The first scene: the title over a loading bar.
Template SplashScene();

}  // namespace Brokkel::App
