#pragma once

#include "core/interfaces/level.h"
#include "core/interfaces/screens.h"
#include "core/interfaces/supply.h"
#include "engine/scene/scene_object.h"
#include "framework/game/game_manager.h"

namespace Brokkel::Runtime {

/// A present that flies across the view once for each level number, and pays the level's reward if it is
/// shot. Its object is a child of the camera, as far in front of it as the box should fly.
class GiftBox final : public Component {
 public:
  enum class State { Prepare, Active, Disable };

  struct Settings {
    float healthCondition = 0.7f;  ///< It is due once the building's integrity is down to this...
    float timeCondition = 30;      ///< ...and more than so many seconds have been played.
    float speed = 0.5f;            ///< Half its way, in units, divided by this is the seconds that it flies.
    int startLevel = 1;            ///< The first level number that has a box.
  };

  /// `visual` is a child that holds the model and the collider.
  GiftBox(Ref<SceneObject> visual, Settings settings) : visual(visual), settings(settings) {}

  State GetState() const { return state; }

  /// A bullet has hit it.
  void Explosion();

 private:
  void OnFirstFrame() override;

  void PlaceBeyondLeftEdge();
  void OnUpdatePercentDestroy(float destroyedShare);
  Routine WaitForTime_IE();
  void Activate();
  void Disable();

  Ref<SceneObject> visual;
  Settings settings;
  State state = State::Prepare;
  double startLevelTime = 0;
  int giftboxReward = 0;
  bool isHealthConditionPass = false;
  bool remoteCondition = false;

  Ref<GameManager> gameManager;
  Ref<ILevelSupplier> levelSupplier;
  Ref<IGoldPopup> giftBoxExplosionFX;
};

}  // namespace Brokkel::Runtime
