#pragma once

#include "core/enums.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/template.h"

// Flashes, fire and smoke.
namespace Brokkel::App {

/// Pooled.
Template ImpactTemplate(GunType gunType);

/// The smoke behind a rocket.
ParticleSystem::Settings RocketExhaust();

/// The blast that clears a won level, for a building one unit across.
Template FinaleTemplate();

}  // namespace Brokkel::App
