#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kTouchingGap = 0.02f;
constexpr size_t kMostPoints = 4;

/// A copy of all that the handlers need, because they may change any body.
struct Meeting {
  Ref<RigidBody> first;
  Ref<RigidBody> second;
  Vec3 relativeVelocity{0};  ///< Of the second.
  std::vector<Vec3> points;
};

bool Touches(const btManifoldPoint& point) {
  return point.getDistance() < kTouchingGap;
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

void ContactTracker::Report(btDispatcher& dispatcher) {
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
    if (std::ranges::binary_search(touchedBefore, pair)) {
      touching.push_back(pair);
    } else if (std::ranges::any_of(points, Touches)) {
      touching.push_back(pair);
      const Meeting begun{a.body, b.body, FromBullet(b.lastVelocity - a.lastVelocity)};
      Meeting& meeting = meetings.try_emplace(pair, begun).first->second;
      for (const btManifoldPoint& point : points) {
        if (Touches(point)) meeting.points.push_back(FromBullet(point.getPositionWorldOnB()));
      }
    }
  }
  std::ranges::sort(touching);

  for (const auto& [pair, meeting] : meetings) {
    const std::vector<Vec3> points = Thinned(meeting.points);
    Tell(meeting.first, {meeting.second, points, meeting.relativeVelocity});
    Tell(meeting.second, {meeting.first, points, -meeting.relativeVelocity});
  }
}

}  // namespace Engine
