/*
 * Turns touches into shots for the two guns, and handles their magazines, reloads and swaps.
 * Entering Playing builds a group for each gun type and selects the saved one; gunType then tells
 * which group the touches act on. A press on a target sets the Shoot action, and the drag that
 * follows fires while that action lasts. The guns are seen by a camera of their own, so aiming and
 * spawning convert points between its view and the main camera's.
 */
#include "gameplay/guns/gun_controller.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/game_config.h"
#include "engine/base/numbers.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/object_tweens.h"
#include "engine/storage/store.h"
#include "engine/timing/time.h"
#include "framework/pools/pool_supporter.h"
#include "framework/services/service_container.h"
#include "framework/utilities/game_utilities.h"
#include "gameplay/analytics.h"
#include "gameplay/guns/bullet.h"

namespace Brokkel::Runtime {
namespace {

namespace GameUtilities = Pavok::GameUtilities;

constexpr const char* LastSelectGun = "LastSelectGun: ";

constexpr float kRange = 1000;       ///< Units.
constexpr float kCrossingDepth = 5;  ///< Where a point lands in the other camera's view.
constexpr float kAnchorDepth = 3;
constexpr float kSwapDrop = 2;
constexpr float kLowerSeconds = 0.4f;
constexpr float kRaiseSeconds = 0.3f;

// A stored number other than the rocket launcher's gives the machine gun, so the result is one of
// the two types that BeginPlay builds.
GunType LoadSelectedGun() {
  const bool isRocket =
      SaveStore().LoadInt(LastSelectGun, int(GunType::MachineGun)) == int(GunType::RocketLauncher);
  return isRocket ? GunType::RocketLauncher : GunType::MachineGun;
}

std::string FireSoundOf(GunType type, int rank) {
  constexpr std::array kMachineGun{GameConfig::MG_Lv1, GameConfig::MG_Lv2, GameConfig::MG_Lv3,
                                   GameConfig::MG_Lv4};
  constexpr std::array kRocket{GameConfig::Rocket_Lv1, GameConfig::Rocket_Lv2, GameConfig::Rocket_Lv3,
                               GameConfig::Rocket_Lv4};
  const auto& byRank = type == GunType::RocketLauncher ? kRocket : kMachineGun;
  // Ranks 1 to 4 map to indices 0 to 3. A rank outside them, such as 0 or 5, gets the first sound.
  return std::string(byRank[rank >= 1 && rank <= std::ssize(byRank) ? rank - 1 : 0]);
}

// Projects the point to the screen with one camera and back into the world with the other, at a
// fixed depth. Both cameras then show it at the same place on the screen.
Vec3 CrossViews(const Camera& from, const Camera& to, Vec3 point) {
  return to.ScreenToWorld({Vec2(from.WorldToScreen(point)), kCrossingDepth});
}

std::optional<Vec3> FindTarget(const Ray& ray) {
  const auto hit = Physics::Raycast(ray, kRange, GameConfig::FireableMask);
  return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace

// Doesn't check for an empty magazine; OnTouchDrag does so before it fires.
void GunController::GunGroup::Fire() {
  --BulletAmount;
  LastShootTime = Time::Now();
}

// Gives 0 until BeginPlay has filled the groups.
int GunController::CurrentBullet() const {
  const auto gun = guns.find(gunType);
  return gun != guns.end() ? gun->second.BulletAmount : 0;
}

// Shows the model of this type and hides the other. The selected gun gets a full magazine at once,
// without a reload.
void GunController::SelectGun(GunType type) {
  gunType = type;
  SaveStore().SaveInt(LastSelectGun, int(type));
  for (auto& [groupType, gun] : guns) {
    gun.Model->Object().SetActive(groupType == type);
    if (groupType != type) continue;
    gun.ReloadBullet();
    bulletStatUI->ResetStats(gun.MaxBullet, gun.MaxBullet);
  }
}

bool GunController::TrySwapGun() {
  if (gameStateController->GetGameState() != GameState::Playing || lockedGun || isGunSwaping) return false;
  reloadBulletUI->Hide();
  // Nothing is lost by dropping a reload halfway, because SelectGun fills the magazine when this
  // gun comes back.
  reloadBulletCor.Stop();
  isGunSwaping = true;
  currentAction = ActionType::None;

  const GunType next = gunType == GunType::MachineGun ? GunType::RocketLauncher : GunType::MachineGun;
  // The resting height is read before the holder moves and handed on to FinishSwap. The
  // isGunSwaping check above matters here: a second swap during the movement would take a lowered
  // height for the resting one.
  const float height = parts.gunHolder->LocalPosition().y;
  TweenLocalY(*parts.gunHolder, height - kSwapDrop, kLowerSeconds)
      .SetEase(Ease::OutQuad)
      .OnComplete([=, this] { FinishSwap(next, height); });
  return true;
}

void GunController::OnTouchBegin(Vec2 screenPosition) {
  if (isGunSwaping || GameUtilities::IsPointerOverUIElement()) return;
  // The press itself must meet something fireable. The drag may leave it afterwards, and Fire then
  // aims into the distance.
  currentAction =
      FindTarget(mainCamera->ScreenPointToRay(screenPosition)) ? ActionType::Shoot : ActionType::None;
}

void GunController::OnTouchDrag(Vec2 screenPosition) {
  if (currentAction != ActionType::Shoot) return;
  GunGroup& gun = guns.at(gunType);
  // A fire rate of 10 gives an interval of 0.1 s, and a shot needs more than that since the last
  // one.
  if (Time::Now() - gun.LastShootTime <= gun.FinalFireInterval || gun.BulletAmount <= 0) return;

  Fire(gun, screenPosition);
  // Without the Hold flag one press gives one shot. An empty magazine also ends the action, so
  // firing after a reload takes a new press.
  if (!HasFlag(gun.Source->shootType, ShootType::Hold) || gun.BulletAmount <= 0)
    currentAction = ActionType::None;
}

void GunController::OnTouchEnd() {
  // With no finger left the action always ends, or the next press of a button would carry on firing.
  const bool anyFingerDown = std::ranges::any_of(Input::Touches(), &Touch::IsDown);
  // The action survives only while a finger is down and the pointer is over the interface.
  if (!anyFingerDown || !GameUtilities::IsPointerOverUIElement()) currentAction = ActionType::None;
}

void GunController::OnCreate() {
  soundHandler = ServiceContainer::Global().Get<ISoundHandler>();
  gunSupplier = ServiceContainer::Global().Get<IGunSupplier>();
  gunStats = ServiceContainer::Global().Get<IGunStats>();
  reloadBulletUI = ServiceContainer::Scene().Get<IReloadBulletUI>();
  bulletStatUI = ServiceContainer::Scene().Get<IBulletStatUI>();
  gameStateController = ServiceContainer::Scene().Get<IGameStateController>();
  mainCamera = GameUtilities::GetCamera();
  localCamera = Object().Get<Camera>();

  parts.visual->SetActive(false);
  gameStateController->OnStateChange().Subscribe(*this, [this](GameState state) {
    // End clears the flag that CountUseTime_IE loops on, which makes it send its totals.
    if (state == GameState::Playing) BeginPlay();
    if (state == GameState::End) isPlaying = false;
  });
  // Only remembered for now: SelectGun needs the groups, which BeginPlay builds.
  gunType = LoadSelectedGun();
}

void GunController::OnUpdate() {
  if (gameStateController->GetGameState() != GameState::Playing) return;
  if (Input::Touches().size() != 1) {
    OnTouchEnd();
    return;
  }
  // The order lets a press set the action before the drag reads it, and a release clear it last.
  if (Input::PointerPressed()) OnTouchBegin(Input::PointerPosition());
  if (Input::PointerHeld()) OnTouchDrag(Input::PointerPosition());
  if (Input::PointerReleased()) OnTouchEnd();
}

void GunController::BeginPlay() {
  parts.visual->SetActive(true);
  // Pins the anchor to the bottom left corner of the screen, whatever the screen's shape.
  parts.leftBottom->SetPosition(localCamera->ScreenToWorld({0, 0, kAnchorDepth}));
  for (const GunType type : {GunType::MachineGun, GunType::RocketLauncher}) guns[type] = BuildGun(type);
  SelectGun(gunType);
  // Must be set before the routine starts, or its loop could end at once and report zero seconds.
  isPlaying = true;
  Start(CountUseTime_IE());
}

GunController::GunGroup GunController::BuildGun(GunType type) const {
  const auto source = gunSupplier->CurrentGun(type);
  if (!source) throw std::runtime_error("The current rank lacks a gun");
  // The stats are read once, when play begins, and the group keeps these values. The casts to int
  // drop fractions, so a magazine of 12.9 holds 12.
  const auto stat = [&](StatType statType) { return gunStats->Source().GetCurrentValue(type, statType); };
  return {.Source = source,
          .Model = source->gun.Instantiate(parts.gunHolder.Get()).Get<Gun>(),
          .MaxBullet = int(stat(StatType::MagazineSize)),
          .FireSound = FireSoundOf(type, source->rank),
          .FinalFireInterval = 1 / stat(StatType::FireRate),
          .FinalDamage = int(stat(StatType::Damage)),
          .ReloadDuration = stat(StatType::ReloadTime)};
}

Routine GunController::CountUseTime_IE() {
  std::map<GunType, float> seconds;
  while (isPlaying) {
    // Time counts for the selected gun, so during a swap it goes to the old gun until SelectGun
    // runs. A gun that was never selected is still reported, with 0.
    seconds[gunType] += Time::Delta();
    co_await EndOfFrame();
  }
  Analytics::LogForLevel("gun_like_rocket",
                         {{ParameterName::time, NumberText(seconds[GunType::RocketLauncher])}});
  Analytics::LogForLevel("gun_like_machinegun",
                         {{ParameterName::time, NumberText(seconds[GunType::MachineGun])}});
}

void GunController::Fire(GunGroup& gun, Vec2 screenPosition) {
  const Ray ray = mainCamera->ScreenPointToRay(screenPosition);
  // When the ray meets nothing, the bullet heads for a point 1000 units along it.
  const Vec3 target = FindTarget(ray).value_or(mainCamera->Object().Position() + ray.direction * kRange);

  SceneObject& model = gun.Model->Object();
  // The model turns before the muzzle is read, because the muzzle is its child and moves with it.
  model.SetRotation(LookRotation(CrossViews(*mainCamera, *localCamera, target) - model.Position()));
  const Vec3 muzzle = gun.Model->BulletSpawn().Position();

  // The muzzle crosses over the other way, so the bullet starts where the main camera sees the
  // muzzle on the screen.
  Pavok::PoolSupporter& bullet =
      Pavok::PoolSupporter::Spawn(gun.Source->bullet, CrossViews(*localCamera, *mainCamera, muzzle));
  bullet.Object().Get<Bullet>().SetDamage(gun.FinalDamage).MoveTo(target);
  gun.Fire();
  bulletStatUI->UpdateBullet(gun.BulletAmount);

  Pavok::PoolSupporter::Spawn(gun.Source->muzzleFx, muzzle);
  gun.Model->PlayShootAnim();
  if (gun.BulletAmount <= 0) Reload(gun);
  soundHandler->PlaySFX(gun.FireSound, 1, false);
}

void GunController::Reload(GunGroup& gun) {
  // The handle is kept so that TrySwapGun can stop the routine.
  reloadBulletCor = Start(Reload_IE(gunType));
  reloadBulletUI->Show(gun.ReloadDuration, gun.ReloadDuration);
}

Routine GunController::Reload_IE(GunType type) {
  // The reference stays good over the wait, as a std::map doesn't move its entries and none is
  // erased here.
  GunGroup& gun = guns.at(type);
  gun.ReloadTime = Time::Now();
  co_await GameUtilities::GetWait(gun.ReloadDuration);
  gun.ReloadBullet();
  // The display belongs to the selected gun, so another gun's reload mustn't overwrite it.
  if (type == gunType) bulletStatUI->ResetStats(gun.MaxBullet, gun.BulletAmount);
}

// The models change at the lowest point of the movement. The flag is cleared only once the holder
// is up again, so new presses and swaps are refused for the whole 0.4 + 0.3 = 0.7 s.
void GunController::FinishSwap(GunType next, float restingHeight) {
  SelectGun(next);
  TweenLocalY(*parts.gunHolder, restingHeight, kRaiseSeconds).SetEase(Ease::Linear).OnComplete([this] {
    isGunSwaping = false;
  });
}

}  // namespace Brokkel::Runtime
