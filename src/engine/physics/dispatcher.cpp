#include "engine/physics/dispatcher.h"

#include <algorithm>

#include "engine/jobs/jobs.h"

namespace Engine {
namespace {

constexpr float kPairMicroseconds = 6;  ///< A falling piece against a standing chunk, in a collapse.

/// The pair that this thread works on, and how many changes to the manifolds it has made so far.
thread_local size_t currentPair = 0;
thread_local int changesOfPair = 0;

btCollisionObjectWrapper Wrap(const btBroadphaseProxy& proxy) {
  const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
  return {nullptr, object.getCollisionShape(), &object, object.getWorldTransform(), -1, -1};
}

}  // namespace

void Dispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                           btDispatcher* dispatcher) {
  if (info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE)
    return btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
  btBroadphasePairArray& all = pairs->getOverlappingPairArray();
  // Only those that meet are worth a job: a heap that has settled keeps many pairs that sleep.
  meeting.clear();
  for (int i = 0; i < all.size(); ++i) {
    const auto& first = *static_cast<const btCollisionObject*>(all[i].m_pProxy0->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(all[i].m_pProxy1->m_clientObject);
    if (needsCollision(&first, &second)) meeting.push_back(size_t(i));
  }
  before.clear();
  for (int i = 0; i < m_manifoldsPtr.size(); ++i) before.push_back(m_manifoldsPtr[i]);

  changes.clear();
  working = true;
  const auto work = [&](size_t k) {
    currentPair = meeting[k];
    changesOfPair = 0;
    btBroadphasePair& pair = all[int(currentPair)];
    const btCollisionObjectWrapper first = Wrap(*pair.m_pProxy0);
    const btCollisionObjectWrapper second = Wrap(*pair.m_pProxy1);
    if (pair.m_algorithm == nullptr)
      pair.m_algorithm = findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (pair.m_algorithm == nullptr) return;
    btManifoldResult result(&first, &second);
    pair.m_algorithm->processCollision(&first, &second, info, &result);
  };
  try {
    Jobs::ParallelFor(meeting.size(), kPairMicroseconds, work);
  } catch (...) {
    // What the pairs that were done changed still stands.
    working = false;
    Replay();
    throw;
  }
  working = false;
  Replay();
}

btPersistentManifold* Dispatcher::getNewManifold(const btCollisionObject* body0,
                                                 const btCollisionObject* body1) {
  const std::lock_guard held(lock);
  btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(body0, body1);
  if (working) changes.push_back({currentPair, changesOfPair++, manifold, true});
  return manifold;
}

void Dispatcher::releaseManifold(btPersistentManifold* manifold) {
  const std::lock_guard held(lock);
  // Let go of once the pairs are done, so that no other pair's new manifold takes its place in memory.
  if (working) return changes.push_back({currentPair, changesOfPair++, manifold, false});
  btCollisionDispatcher::releaseManifold(manifold);
}

void* Dispatcher::allocateCollisionAlgorithm(int size) {
  const std::lock_guard held(lock);
  return btCollisionDispatcher::allocateCollisionAlgorithm(size);
}

void Dispatcher::freeCollisionAlgorithm(void* pointer) {
  const std::lock_guard held(lock);
  btCollisionDispatcher::freeCollisionAlgorithm(pointer);
}

void Dispatcher::Replay() {
  if (changes.empty()) return;
  std::vector<btPersistentManifold*>& list = before;
  std::ranges::sort(changes, {}, [](const Change& change) { return std::pair(change.pair, change.order); });
  // As Bullet keeps its list: a new manifold at the end, and the last in the place of one let go.
  for (const Change& change : changes) {
    if (change.made) {
      list.push_back(change.manifold);
      continue;
    }
    *std::ranges::find(list, change.manifold) = list.back();
    list.pop_back();
  }
  for (const Change& change : changes) {
    if (!change.made) btCollisionDispatcher::releaseManifold(change.manifold);
  }
  for (size_t i = 0; i < list.size(); ++i) {
    m_manifoldsPtr[int(i)] = list[i];
    list[i]->m_index1a = int(i);
  }
}

}  // namespace Engine
