#pragma once

#include "content/sounds/signal.h"

namespace Content::Sounds {

/// One shot. `rank` is 1 to 4; a higher one is deeper and longer.
Signal MachineGunShot(int rank);
Signal RocketLaunch(int rank);

Signal BulletImpact();
Signal RocketImpact();
/// A large piece of a building hitting something.
Signal HeavyLanding();
Signal FallingDebris();
Signal FinalExplosion();
Signal ButtonClick();
/// A loop.
Signal Helicopter();

}  // namespace Content::Sounds
