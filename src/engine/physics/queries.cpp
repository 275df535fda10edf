/*
 * Answers rays, boxes and spheres by narrowing down: the world's grid gives the actors whose boxes
 * fit, rays and spheres then go through an actor's parts, and a ray is at last tested against the
 * surface itself. The public queries first apply the noted changes and then just read, which is
 * what lets batches run on many threads. CastRay leaves that first part to its caller, so a step
 * can use it midway. Rays and points are taken into the space of the actor and then of the part,
 * where lengths stay the same, so one distance serves throughout.
 */
#include "engine/physics/queries.h"

#include <algorithm>
#include <tuple>

#include "engine/jobs/jobs.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kRayMicroseconds = 1;     ///< Against the surfaces of a building.
constexpr float kBoxMicroseconds = 0.3f;  ///< Against the boxes around them.

const QueryGrid<Actor>& Grid() {
  return Shared<PhysicsWorld>().Queries();
}

// A part without a collider is on no layer, so code behind this test may use the collider without
// asking again.
bool IsIn(const Actor::Part& part, LayerMask mask) {
  return part.collider && (MaskOf(part.collider->Object().Layer()) & mask) != 0;
}

// The test keeps a reference to `distance`, not a copy: a visitor that shortens it shortens the
// walk under way. The variable must therefore outlive the test.
RayBoxTest TestAlong(const Ray& ray, const float& distance) {
  return {ToBullet(ray.origin), ToBullet(ray.direction), distance};
}

/// The parts on a layer of the mask that a ray in the actor's space may meet within `distance`.
template <class Visit>
void ForEachPartAlong(const Actor& actor, LayerMask mask, const Ray& ray, const float& distance,
                      const Visit& visit) {
  const auto consider = [&](const Actor::Part& part) {
    if (IsIn(part, mask)) visit(part);
  };
  // Without a grid the parts are all considered, and it is left to `visit` to reject those out of
  // reach.
  if (const auto* grid = actor.PartGrid()) return grid->AlongRay(TestAlong(ray, distance), consider);
  std::ranges::for_each(actor.parts, consider);
}

/// The parts on a layer of the mask that a box in the world may meet, until `visit` answers false. Returns
/// false if it did.
template <class Visit>
bool ForEachPartIn(const Actor& actor, LayerMask mask, const btVector3& min, const btVector3& max,
                   const Visit& visit) {
  // A part off the mask answers true, which means go on, so that it does not end the search.
  const auto consider = [&](const Actor::Part& part) { return !IsIn(part, mask) || visit(part); };
  const auto* grid = actor.PartGrid();
  if (grid == nullptr) return std::ranges::all_of(actor.parts, consider);
  btVector3 localMin;
  btVector3 localMax;
  // The turned box is replaced by the upright box around it, which may let in parts that lie
  // outside but misses none. A cube turned by 45 degrees about one axis becomes about 1.41 times
  // as wide along the other two.
  btTransformAabb(min, max, 0, actor.object.getWorldTransform().inverse(), localMin, localMax);
  return grid->InBox(localMin, localMax, consider);
}

// Multiplying the direction from the left applies the transposed basis, which undoes a rotation.
// The direction is not shifted, and keeps its length.
Ray Into(const btTransform& space, const Ray& ray) {
  return {FromBullet(space.invXform(ToBullet(ray.origin))),
          FromBullet(ToBullet(ray.direction) * space.getBasis())};
}

// Clamps the point to the box, so a point inside has distance 0. For a box from 0 to 2 on each
// axis, the point (5, 1, 1) is nearest to (2, 1, 1), 3 away.
float DistanceTo(const Bounds& box, Vec3 point) {
  return glm::distance(glm::min(glm::max(point, box.min), box.max), point);
}

}  // namespace

std::optional<RaycastHit> CastRay(const Ray& ray, float distance, LayerMask mask,
                                  bool (*accept)(const Actor&)) {
  struct Nearest {
    const Actor* actor;
    const Actor::Part* part;
    Vec3 normal;  ///< In the part's space.
  };
  std::optional<Nearest> nearest;
  // Both walks read the `distance` that a hit shortens. If a ray of 100 hits something at 12,
  // surfaces are from then on searched no further than 12, so the last hit stored is the nearest.
  Grid().AlongRay(TestAlong(ray, distance), [&](const Actor& actor) {
    if (!accept(actor)) return;
    const Ray local = Into(actor.object.getWorldTransform(), ray);
    ForEachPartAlong(actor, mask, local, distance, [&](const Actor::Part& part) {
      if (const auto hit = part.shape->surface.Raycast(Into(part.pose, local), distance)) {
        distance = hit->distance;
        nearest = {&actor, &part, hit->normal};
      }
    });
  });
  if (!nearest) return std::nullopt;
  // The normal goes from the part's space to the actor's and then to the world's. This is done
  // once, for the hit that won.
  const btMatrix3x3 turn =
      nearest->actor->object.getWorldTransform().getBasis() * nearest->part->pose.getBasis();
  return RaycastHit{nearest->part->collider, ray.At(distance), FromBullet(turn * ToBullet(nearest->normal)),
                    distance};
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, LayerMask mask) {
  Shared<PhysicsWorld>().Sync();
  return CastRay(ray, distance, mask, [](const Actor&) { return true; });
}

std::vector<std::optional<RaycastHit>> Physics::RaycastEach(std::span<const RayQuery> queries,
                                                            LayerMask mask) {
  // A query only reads the world, which nothing changes until the batch is done.
  Shared<PhysicsWorld>().Sync();
  std::vector<std::optional<RaycastHit>> hits(queries.size());
  // Each index writes its own element of a vector that is already at full size, so the jobs need
  // no lock.
  Jobs::ParallelFor(queries.size(), kRayMicroseconds, [&](size_t i) {
    hits[i] = CastRay(queries[i].ray, queries[i].distance, mask, [](const Actor&) { return true; });
  });
  return hits;
}

std::vector<uint8_t> Physics::MeetAny(std::span<const Bounds> boxes, LayerMask mask) {
  Shared<PhysicsWorld>().Sync();
  // Bytes rather than bools, because a vector of bool packs its elements together and jobs that
  // write neighbours would collide.
  std::vector<uint8_t> meets(boxes.size());
  Jobs::ParallelFor(boxes.size(), kBoxMicroseconds, [&](size_t i) {
    const btVector3 min = ToBullet(boxes[i].min);
    const btVector3 max = ToBullet(boxes[i].max);
    // Once one is found, it looks no further. The parts of a body are not looked at one by one: that cost
    // more than the rays it spared.
    meets[i] = uint8_t(!Grid().InBox(min, max, [&](const Actor& actor) {
      // The first part on the mask makes this false, which stops InBox and makes it return false,
      // and the negation turns that into 1.
      return std::ranges::none_of(actor.parts, [&](const Actor::Part& part) { return IsIn(part, mask); });
    }));
  });
  return meets;
}

size_t Physics::OverlapSphere(Vec3 centre, float radius, std::span<Ref<Collider>> found, LayerMask mask) {
  Shared<PhysicsWorld>().Sync();
  // Sorted by gap, then by instance id, so that colliders at the same distance, such as several
  // around the centre with gap 0, come in a repeatable order.
  std::vector<std::tuple<float, int, Collider*>> reached;
  const btVector3 middle = ToBullet(centre);
  const btVector3 min = middle - btVector3(radius, radius, radius);
  const btVector3 max = middle + btVector3(radius, radius, radius);
  Grid().InBox(min, max, [&](const Actor& actor) {
    const Bounds box{FromBullet(actor.place.min), FromBullet(actor.place.max)};
    // The grid was asked with the cube around the sphere, whose corners reach too far: with radius
    // 1, a box whose nearest corner is off by (0.9, 0.9, 0) is 1.27 away. Answering true goes on
    // to the next actor.
    if (DistanceTo(box, centre) > radius) return true;
    const btVector3 local = actor.object.getWorldTransform().invXform(middle);
    return ForEachPartIn(actor, mask, min, max, [&](const Actor::Part& part) {
      // The centre is moved into the part's space rather than the bounds into the world, where
      // they would have to grow to stay upright.
      const float gap = DistanceTo(part.shape->surface.GetBounds(), FromBullet(part.pose.invXform(local)));
      if (gap <= radius) reached.emplace_back(gap, part.collider->InstanceId(), part.collider.Get());
      return true;
    });
  });

  std::ranges::sort(reached);
  // If `found` is too small the farthest are left out, and if it is too large its remaining
  // elements are not touched.
  const size_t count = std::min(reached.size(), found.size());
  for (size_t i = 0; i < count; ++i) found[i] = std::get<Collider*>(reached[i]);
  return count;
}

}  // namespace Engine
