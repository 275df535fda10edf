#pragma once

#include <mutex>
#include <vector>

#include "engine/physics/bullet_types.h"

namespace Engine {

/// Bullet's dispatcher, but for the contacts of the step's pairs, which it works out side by side on the job
/// pool: a falling piece against a standing chunk costs some microseconds, and a collapse keeps a hundred
/// such pairs awake at once. The pairs share only what the dispatcher hands out, manifolds and algorithms,
/// which it hands out under a lock. The list of manifolds ends each step in the very order that working
/// through the pairs one by one would give it, which is what the solver goes by.
class Dispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override;

  btPersistentManifold* getNewManifold(const btCollisionObject* body0,
                                       const btCollisionObject* body1) override;
  void releaseManifold(btPersistentManifold* manifold) override;
  void* allocateCollisionAlgorithm(int size) override;
  void freeCollisionAlgorithm(void* pointer) override;

 private:
  /// A manifold made or let go while the pairs are worked on, by the pair's place in the list and the
  /// change's place among the pair's own.
  struct Change {
    size_t pair;
    int order;
    btPersistentManifold* manifold;
    bool made;
  };

  /// Lets go of the manifolds that the pairs let go of, and puts the list in the order of their changes, from
  /// the list as it was `before`.
  void Replay();

  std::mutex lock;
  bool working = false;
  std::vector<Change> changes;
  // Kept for their room, as each step fills them again.
  std::vector<size_t> meeting;  ///< The pairs that need their contacts worked out, by place in the list.
  std::vector<btPersistentManifold*> before;
};

}  // namespace Engine
