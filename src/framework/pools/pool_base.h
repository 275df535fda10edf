#pragma once

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Pavok {

/// A pool that its owner drives, of objects with a T on their root. Each is to be returned exactly once.
template <class T>
class PoolBase {
 public:
  /// The object parked longest, or a new one: active, at the origin of `holder`.
  T& Get(const Template& pref, SceneObject& holder) {
    T& item = pool.empty() ? pref.Instantiate(&holder).Get<T>() : TakeOldest();
    SceneObject& object = item.Object();
    object.SetParent(&holder, SceneObject::Keep::LocalPose);
    object.SetLocalPosition(Vec3(0));
    object.SetActive(true);
    outPool.emplace_back(item);
    return item;
  }

  void Prewarm(const Template& pref, SceneObject& holder, int amount) {
    for (int i = 0; i < amount; ++i) Park(pref.Instantiate(&holder).Get<T>());
  }

  void Return(T& clone) {
    if (const auto lent = std::ranges::find(outPool, Ref<T>(clone)); lent != outPool.end())
      outPool.erase(lent);
    Park(clone);
  }

  void ReturnAll() {
    for (const Ref<T>& item : std::exchange(outPool, {})) Park(*item);
  }

  /// Forgets every object, and leaves each as it is.
  void Clear() {
    pool.clear();
    outPool.clear();
  }

 private:
  T& TakeOldest() {
    const Ref<T> oldest = pool.front();
    pool.pop_front();
    return *oldest;
  }

  void Park(T& item) {
    pool.emplace_back(item);
    item.Object().SetActive(false);
  }

  std::deque<Ref<T>> pool;
  std::vector<Ref<T>> outPool;
};

}  // namespace Pavok
