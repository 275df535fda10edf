#include "engine/physics/queries.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/jobs/jobs.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kRayMicroseconds = 1;     ///< Against the surfaces of a building.
constexpr float kBoxMicroseconds = 0.3f;  ///< Against the boxes around them.

/// Walks down one of Bullet's box trees, into the boxes that `reaches` accepts.
template <class Reaches, class Visit>
void Walk(const btDbvtNode* node, const Reaches& reaches, const Visit& visit) {
  if (node == nullptr || !reaches(node->volume)) return;
  if (node->isleaf()) return visit(*node);
  Walk(node->childs[0], reaches, visit);
  Walk(node->childs[1], reaches, visit);
}

const QueryGrid& Grid() {
  return Shared<PhysicsWorld>().Queries();
}

/// `reaches` works in the actor's space, on Bullet's boxes.
template <class Reaches, class Visit>
void ForEachPart(const Actor& actor, LayerMask mask, const Reaches& reaches, const Visit& visit) {
  const auto consider = [&](const Actor::Part& part) {
    if (part.collider && (MaskOf(part.collider->Object().Layer()) & mask) != 0) visit(part);
  };
  if (const btDbvt* tree = actor.compound ? actor.compound->getDynamicAabbTree() : nullptr) {
    // A hull may fall a little short of its surface, which a ray can still hit.
    const btVector3 slack(0.05f, 0.05f, 0.05f);
    const auto reachesNear = [&](const btDbvtVolume& box) {
      return reaches(btDbvtVolume::FromMM(box.Mins() - slack, box.Maxs() + slack));
    };
    Walk(tree->m_root, reachesNear, [&](const btDbvtNode& leaf) { consider(actor.parts[leaf.dataAsInt]); });
  } else {
    std::ranges::for_each(actor.parts, consider);
  }
}

RayBoxTest TestAlong(const Ray& ray, const float& distance) {
  return {ToBullet(ray.origin), ToBullet(ray.direction), distance};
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
  Grid().AlongRay(TestAlong(ray, distance), [&](const Actor& actor) {
    if (!accept(actor)) return;
    const btTransform& pose = actor.object.getWorldTransform();
    const Ray local = Into(pose, ray);
    ForEachPart(actor, mask, TestAlong(local, distance), [&](const Actor::Part& part) {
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

std::vector<uint8_t> Physics::MeetAny(std::span<const Bounds> boxes, LayerMask mask) {
  Shared<PhysicsWorld>().Sync();
  std::vector<uint8_t> meets(boxes.size());
  Jobs::ParallelFor(boxes.size(), kBoxMicroseconds, [&](size_t i) {
    const btVector3 min = ToBullet(boxes[i].min);
    const btVector3 max = ToBullet(boxes[i].max);
    Grid().InBox(min, max, [&](const Actor& actor) {
      meets[i] = uint8_t(std::ranges::any_of(actor.parts, [&](const Actor::Part& part) {
        return part.collider && (MaskOf(part.collider->Object().Layer()) & mask) != 0;
      }));
      return meets[i] == 0;
    });
  });
  return meets;
}

size_t Physics::OverlapSphere(Vec3 centre, float radius, std::span<Ref<Collider>> found, LayerMask mask) {
  Shared<PhysicsWorld>().Sync();
  const auto around = [radius](Vec3 point) {
    return [=](const btDbvtVolume& box) {
      return DistanceTo({FromBullet(box.Mins()), FromBullet(box.Maxs())}, point) <= radius;
    };
  };

  std::vector<std::tuple<float, int, Collider*>> reached;
  const btVector3 reach(radius, radius, radius);
  const btVector3 middle = ToBullet(centre);
  Grid().InBox(middle - reach, middle + reach, [&](const Actor& actor) {
    if (!around(centre)(btDbvtVolume::FromMM(actor.place.min, actor.place.max))) return true;
    const btVector3 local = actor.object.getWorldTransform().invXform(ToBullet(centre));
    ForEachPart(actor, mask, around(FromBullet(local)), [&](const Actor::Part& part) {
      const float gap = DistanceTo(part.shape->surface.GetBounds(), FromBullet(part.pose.invXform(local)));
      if (gap <= radius) reached.emplace_back(gap, part.collider->InstanceId(), part.collider.Get());
    });
    return true;
  });

  std::ranges::sort(reached);
  const size_t count = std::min(reached.size(), found.size());
  for (size_t i = 0; i < count; ++i) found[i] = std::get<Collider*>(reached[i]);
  return count;
}

}  // namespace Engine
