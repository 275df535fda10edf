#pragma once

#include "engine/physics/actor.h"
#include "engine/physics/physics.h"

namespace Engine {

/// Physics::Raycast for the world as it stands, among the actors that `accept` lets through.
std::optional<RaycastHit> CastRay(const Ray& ray, float distance, LayerMask mask,
                                  bool (*accept)(const Actor&));

}  // namespace Engine
