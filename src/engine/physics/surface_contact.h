#pragma once

#include "engine/physics/bullet_types.h"

namespace Engine {

/// Makes Bullet meet a box or a hull with a Surface through the boxes of solid behind its quads, and only
/// those that the body's own extent reaches. `swapped` is for the pairs that name the Surface first.
btCollisionAlgorithmCreateFunc& SurfaceContacts(bool swapped);

}  // namespace Engine
