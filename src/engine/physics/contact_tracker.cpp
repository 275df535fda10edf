#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kTouchingGap = 0.02f;
constexpr float kFreshBlowSpeed = 3;  ///< Units a second at which parties that already touch meet anew.
constexpr size_t kMostPoints = 4;

/// A copy of all that the handlers need, because they may change any body.
struct Meeting {
  /// `velocity` is that of the other party as `seenBy` sees it.
  void Add(const Actor& seenBy, Vec3 point, Vec3 velocity) {
    points.push_back(point);
    if (glm::length(velocity) <= glm::length(relativeVelocity)) return;
    relativeVelocity = seenBy.body == first ? velocity : -velocity;
  }

  Ref<RigidBody> first;
  Ref<RigidBody> second;
  Vec3 relativeVelocity{0};  ///< Of the second.
  std::vector<Vec3> points;
};

bool Touches(const btManifoldPoint& point) {
  return point.getDistance() < kTouchingGap;
}

/// Before the step.
btVector3 VelocityAt(const Actor& actor, const btVector3& point) {
  if (!actor.IsFalling()) return {0, 0, 0};
  return actor.lastVelocity + actor.lastSpin.cross(point - actor.lastPose.getOrigin());
}

std::vector<Vec3> Thinned(const std::vector<Vec3>& points) {
  std::vector<Vec3> kept;
  const size_t count = std::min(points.size(), kMostPoints);
  for (size_t i = 0; i < count; ++i) kept.push_back(points[i * points.size() / count]);
  return kept;
}

void Tell(const Ref<RigidBody>& body, const Contact& contact) {
  if (body && body->IsEnabled())
    Log::Guard(body->Object().Name(), [&] { body->OnContactBegin.Raise(contact); });
}

}  // namespace

void ContactTracker::Report(btDispatcher& dispatcher, const std::function<void()>& beforeHandlers) {
  touching.swap(touchedBefore);
  touching.clear();

  std::map<Pair, Meeting> meetings;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0) continue;
    const std::span points(&manifold.getContactPoint(0), manifold.getNumContacts());
    const Actor& a = Actor::Of(*manifold.getBody0());
    const Actor& b = Actor::Of(*manifold.getBody1());
    const Pair pair = std::minmax(a.party, b.party);

    // Once begun, a contact lasts for as long as Bullet keeps any point of it.
    const bool lasts = std::ranges::binary_search(touchedBefore, pair);
    if (lasts || std::ranges::any_of(points, Touches)) touching.push_back(pair);

    for (const btManifoldPoint& point : points) {
      if (!Touches(point)) continue;
      const btVector3& place = point.getPositionWorldOnB();
      const btVector3 velocity = VelocityAt(b, place) - VelocityAt(a, place);
      if (lasts && velocity.dot(point.m_normalWorldOnB) < kFreshBlowSpeed) continue;
      meetings.try_emplace(pair, Meeting{a.body, b.body})
          .first->second.Add(a, FromBullet(place), FromBullet(velocity));
    }
  }
  std::ranges::sort(touching);
  if (!meetings.empty()) beforeHandlers();

  for (const auto& [pair, meeting] : meetings) {
    const std::vector<Vec3> points = Thinned(meeting.points);
    Tell(meeting.first, {meeting.second, points, meeting.relativeVelocity});
    Tell(meeting.second, {meeting.first, points, -meeting.relativeVelocity});
  }
}

}  // namespace Engine
