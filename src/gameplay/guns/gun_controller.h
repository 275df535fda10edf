#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/implements.h"
#include "core/interfaces/feedback.h"
#include "core/interfaces/level.h"
#include "core/interfaces/screens.h"
#include "core/interfaces/supply.h"
#include "engine/graphics/camera.h"
#include "gameplay/guns/gun.h"

namespace Brokkel::Runtime {

/// Turns touches into shots, and keeps the two guns' magazines.
///
/// The guns are seen through a camera of their own, which must be on this object. Bullets fly in the main
/// camera's world; a point crosses from one view to the other by keeping its place on the screen.
class GunController final : public Component, public IGunSwapable {
 public:
  using Interfaces = Implements<IGunSwapable>;

  /// Whether the touch in progress fires.
  enum class ActionType { None, Shoot };

  /// One gun, as it is for this level. Times are seconds of game time.
  struct GunGroup {
    enum class State { Ready, Rotate };

    void ReloadBullet() { BulletAmount = MaxBullet; }
    void Fire();

    std::shared_ptr<const GunSO> Source;
    Ref<Gun> Model;
    int MaxBullet = 0;
    std::string FireSound;
    float FinalFireInterval = 0;
    int FinalDamage = 0;  ///< The radius of a hole, in voxels.
    float ReloadDuration = 0;

    int BulletAmount = MaxBullet;
    double LastShootTime = 0;
    double ReloadTime = 0;  ///< When the last reload began.
    State CurrentState = State::Ready;
  };

  struct Parts {
    Ref<SceneObject> visual;      ///< A child that holds the other two. Hidden until play begins.
    Ref<SceneObject> leftBottom;  ///< Is put at the screen's bottom-left corner.
    Ref<SceneObject> gunHolder;   ///< The models' parent. A swap lowers and raises it.
  };

  explicit GunController(Parts parts) : parts(parts) {}

  GunType GetGunType() const { return gunType; }
  ActionType CurrentAction() const { return currentAction; }
  /// Rounds left in the current gun. 0 until play begins.
  int CurrentBullet() const;

  /// Makes a gun the current one, with a full magazine, and remembers the choice.
  void SelectGun(GunType type);

  /// Starts a swap to the other gun. Refused outside play, while locked and during a swap.
  bool TrySwapGun() override;
  bool LockedGun() const override { return lockedGun; }
  void SetLockedGun(bool locked) override { lockedGun = locked; }

  /// A touch fires only if it begins on something that can be shot.
  void OnTouchBegin(Vec2 screenPosition);
  void OnTouchDrag(Vec2 screenPosition);
  void OnTouchEnd();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void BeginPlay();
  GunGroup BuildGun(GunType type) const;
  Routine CountUseTime_IE();

  void Fire(GunGroup& gun, Vec2 screenPosition);
  void Reload(GunGroup& gun);
  Routine Reload_IE(GunType type);
  void FinishSwap(GunType next, float restingHeight);

  Parts parts;
  std::map<GunType, GunGroup> guns;
  GunType gunType = GunType::MachineGun;
  ActionType currentAction = ActionType::None;
  bool lockedGun = false;
  bool isGunSwaping = false;
  bool isPlaying = false;
  RoutineHandle reloadBulletCor;

  Ref<Camera> mainCamera;
  Ref<Camera> localCamera;
  Ref<ISoundHandler> soundHandler;
  Ref<IGunSupplier> gunSupplier;
  Ref<IGunStats> gunStats;
  Ref<IReloadBulletUI> reloadBulletUI;
  Ref<IBulletStatUI> bulletStatUI;
  Ref<IGameStateController> gameStateController;
};

}  // namespace Brokkel::Runtime
