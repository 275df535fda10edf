#include "engine/physics/queries.h"

#include <algorithm>
#include <tuple>

#include "engine/jobs/jobs.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kRayMicroseconds = 1;  ///< Against the surfaces of a building.

/// Walks down one of Bullet's box trees, into the boxes that `reaches` accepts.
template <class Reaches, class Visit>
void Walk(const btDbvtNode* node, const Reaches& reaches, const Visit& visit) {
  if (node == nullptr || !reaches(Bounds{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())}))
    return;
  if (node->isleaf()) return visit(*node);
  Walk(node->childs[0], reaches, visit);
  Walk(node->childs[1], reaches, visit);
}

template <class Reaches, class Visit>
void ForEachActor(const Reaches& reaches, const Visit& visit) {
  for (const btDbvt& tree : Shared<PhysicsWorld>().Broadphase().m_sets) {
    Walk(tree.m_root, reaches, [&](const btDbvtNode& leaf) {
      const void* object = static_cast<const btBroadphaseProxy*>(leaf.data)->m_clientObject;
      visit(Actor::Of(*static_cast<const btCollisionObject*>(object)));
    });
  }
}

/// `reaches` works in the actor's space.
template <class Reaches, class Visit>
void ForEachPart(const Actor& actor, LayerMask mask, const Reaches& reaches, const Visit& visit) {
  const auto consider = [&](const Actor::Part& part) {
    if (part.collider && (MaskOf(part.collider->Object().Layer()) & mask) != 0) visit(part);
  };
  if (const btDbvt* tree = actor.compound ? actor.compound->getDynamicAabbTree() : nullptr) {
    // A hull may fall a little short of its surface, which a ray can still hit.
    constexpr float kSlack = 0.05f;
    const auto reachesNear = [&](const Bounds& box) {
      return reaches(Bounds{box.min - kSlack, box.max + kSlack});
    };
    Walk(tree->m_root, reachesNear, [&](const btDbvtNode& leaf) { consider(actor.parts[leaf.dataAsInt]); });
  } else {
    std::ranges::for_each(actor.parts, consider);
  }
}

/// Tests boxes against a ray whose length shrinks as nearer hits are found.
auto BoxTestOf(const Ray& ray, const float& distance) {
  const Vec3 tiny(1e-12f);
  const Vec3 inverse = 1.0f / glm::mix(ray.direction, tiny, glm::lessThan(glm::abs(ray.direction), tiny));
  return [origin = ray.origin, inverse, &distance](const Bounds& box) {
    const Vec3 a = (box.min - origin) * inverse;
    const Vec3 b = (box.max - origin) * inverse;
    const Vec3 enter = glm::min(a, b);
    const Vec3 leave = glm::max(a, b);
    return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, distance});
  };
}

Ray Into(const btTransform& space, const Ray& ray) {
  return {FromBullet(space.invXform(ToBullet(ray.origin))),
          FromBullet(ToBullet(ray.direction) * space.getBasis())};
}

float DistanceTo(const Bounds& box, Vec3 point) {
  return glm::distance(glm::min(glm::max(point, box.min), box.max), point);
}

}  // namespace

std::optional<RaycastHit> CastRay(const Ray& ray, float distance, LayerMask mask,
                                  bool (*accept)(const Actor&)) {
  std::optional<RaycastHit> nearest;
  ForEachActor(BoxTestOf(ray, distance), [&](const Actor& actor) {
    if (!accept(actor)) return;
    const btTransform& pose = actor.object.getWorldTransform();
    const Ray local = Into(pose, ray);
    ForEachPart(actor, mask, BoxTestOf(local, distance), [&](const Actor::Part& part) {
      const auto hit = part.shape->surface.Raycast(Into(part.pose, local), distance);
      if (!hit) return;
      distance = hit->distance;
      const btVector3 normal = pose.getBasis() * (part.pose.getBasis() * ToBullet(hit->normal));
      nearest = {part.collider, ray.At(distance), FromBullet(normal), distance};
    });
  });
  return nearest;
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
  Jobs::ParallelFor(queries.size(), kRayMicroseconds, [&](size_t i) {
    hits[i] = CastRay(queries[i].ray, queries[i].distance, mask, [](const Actor&) { return true; });
  });
  return hits;
}

size_t Physics::OverlapSphere(Vec3 centre, float radius, std::span<Ref<Collider>> found, LayerMask mask) {
  Shared<PhysicsWorld>().Sync();
  const auto around = [radius](Vec3 point) {
    return [=](const Bounds& box) { return DistanceTo(box, point) <= radius; };
  };

  std::vector<std::tuple<float, int, Collider*>> reached;
  ForEachActor(around(centre), [&](const Actor& actor) {
    const btVector3 local = actor.object.getWorldTransform().invXform(ToBullet(centre));
    ForEachPart(actor, mask, around(FromBullet(local)), [&](const Actor::Part& part) {
      const float gap = DistanceTo(part.shape->surface.GetBounds(), FromBullet(part.pose.invXform(local)));
      if (gap <= radius) reached.emplace_back(gap, part.collider->InstanceId(), part.collider.Get());
    });
  });

  std::ranges::sort(reached);
  const size_t count = std::min(reached.size(), found.size());
  for (size_t i = 0; i < count; ++i) found[i] = std::get<Collider*>(reached[i]);
  return count;
}

}  // namespace Engine
