#include "framework/pools/pool_supporter.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/scene/roster.h"
#include "framework/utilities/game_utilities.h"

namespace Pavok {
namespace {

struct Pools {
  std::map<int, std::deque<Ref<PoolSupporter>>> queues;
  Ref<SceneObject> poolParent;
};

SceneObject& PoolParent() {
  Ref<SceneObject>& parent = Shared<Pools>().poolParent;
  if (!parent) {
    parent = SceneObject::Create("Pavok Pool");
    parent->KeepAcrossScenes();
  }
  return *parent;
}

Ref<PoolSupporter> TakeParked(int poolingID) {
  std::deque<Ref<PoolSupporter>>& queue = Shared<Pools>().queues[poolingID];
  Ref<PoolSupporter> oldest;
  for (; !oldest && !queue.empty(); queue.pop_front()) oldest = queue.front();
  return oldest;
}

/// A copy of a template that lacks its PoolSupporter goes at once, or it would be left where no pool finds
/// it.
PoolSupporter& Instantiate(const Template& prefab, SceneObject* parent) {
  SceneObject& copy = prefab.Instantiate(parent);
  if (auto* const pooled = copy.Find<PoolSupporter>()) return *pooled;
  copy.SetActive(false);
  copy.Destroy();
  throw std::invalid_argument("The template " + prefab.Name() +
                              " can't be pooled: its root has no PoolSupporter");
}

}  // namespace

PoolSupporter& PoolSupporter::Spawn(const Template& prefab, SceneObject* parent) {
  const Ref<PoolSupporter> parked = TakeParked(prefab.InstanceId());
  PoolSupporter& instance = parked ? *parked : Instantiate(prefab, parent);
  instance.inPool = false;
  instance.poolingID = prefab.InstanceId();
  if (instance.settings.enablePooling)
    instance.Object().SetParent(parent != nullptr ? parent : &PoolParent());
  instance.Object().SetActive(true);
  instance.OnPreSpawn();
  return instance;
}

PoolSupporter& PoolSupporter::Spawn(const Template& prefab, Vec3 position) {
  return Spawn(prefab, nullptr, position);
}

PoolSupporter& PoolSupporter::Spawn(const Template& prefab, Vec3 position, Quat rotation) {
  PoolSupporter& instance = Spawn(prefab);
  instance.Object().SetPose(position, rotation);
  return instance;
}

PoolSupporter& PoolSupporter::Spawn(const Template& prefab, SceneObject* parent, Vec3 position) {
  PoolSupporter& instance = Spawn(prefab, parent);
  instance.Object().SetPosition(position);
  return instance;
}

void PoolSupporter::ToPool() {
  StopAllRoutines();
  if (!settings.enablePooling) {
    Object().Destroy();
  } else if (!inPool) {
    inPool = true;
    Shared<Pools>().queues[poolingID].emplace_back(this);
    Object().SetParent(Shared<Pools>().poolParent.Get());
    Object().SetActive(false);
  }
}

void PoolSupporter::AllObjectReturnPool() {
  const auto active = Roster<PoolSupporter>::All();
  for (PoolSupporter* instance : std::vector(active.begin(), active.end())) instance->ToPool();
}

void PoolSupporter::ResetPool() {
  const Pools old = std::exchange(Shared<Pools>(), {});
  if (!old.poolParent) return;
  // Destruction waits for the end of the frame, and a bullet in flight still points into the last scene.
  old.poolParent->SetActive(false);
  old.poolParent->Destroy();
}

void PoolSupporter::OnEnable() {
  if (settings.autoReturn) Start(AutoReturn_IE());
  Roster<PoolSupporter>::Join(*this);
}

void PoolSupporter::OnDisable() {
  Roster<PoolSupporter>::Leave(*this);
}

Routine PoolSupporter::AutoReturn_IE() {
  co_await GameUtilities::GetWait(settings.timer);
  ToPool();
}

}  // namespace Pavok
