#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace Engine {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// Queries find the colliders whose objects are on a layer of the mask, as they are at that moment.
namespace Physics {

inline constexpr float kStepSeconds = 1.0f / 50;

/// The nearest surface that faces the ray, within `distance`.
std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask mask = kAllLayers);

struct RayQuery {
  Ray ray;
  float distance = 0;
};
/// Raycast for each of many rays, spread over the job pool: what each finds, in their order.
std::vector<std::optional<RaycastHit>> RaycastEach(std::span<const RayQuery> queries,
                                                   LayerMask mask = kAllLayers);

/// For each box, 1 if it meets the box around a collider (or a body's colliders), else 0: nothing lies within
/// a box that meets none. Spread over the job pool like RaycastEach.
std::vector<uint8_t> MeetAny(std::span<const Bounds> boxes, LayerMask mask = kAllLayers);

/// Fills `found`, nearest first, with the colliders whose bounds the sphere reaches. Returns how many it
/// wrote.
size_t OverlapSphere(Vec3 centre, float radius, std::span<Ref<Collider>> found, LayerMask mask = kAllLayers);

/// The frame's step: the fixed steps that are due, each followed by its contacts, and then the bodies' poses.
void Advance(float seconds);

}  // namespace Physics
}  // namespace Engine
