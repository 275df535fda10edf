/*
 * Presents the guns of a new rank beside those they replace. SetupFor fills both stands with an
 * old and a new model and starts the animation and its sound; the animation then calls
 * OnChangeToNew to swap the models, and the close button hides the window.
 */
#include "ui/upgrades/gun_unlocked_window.h"

#include "core/game_config.h"
#include "framework/services/service_container.h"
#include "framework/utilities/extensions.h"

namespace Brokkel::Runtime::UI {
namespace {

SceneObject& AddModel(const GunSO& gun, SceneObject& holder) {
  SceneObject& model = gun.gun.Instantiate(&holder);
  Extensions::SetLayersRecursively(model, kUiLayer, /*isSetChild=*/true);
  return model;
}

}  // namespace

void GunUnlockedWindow::SetupFor(int rank) {
  Object().SetActive(true);
  mgModels = Furnish(parts.mg, GunType::MachineGun, rank);
  rlModels = Furnish(parts.rl, GunType::RocketLauncher, rank);
  parts.anim->Play(kAnimation);
  soundHandler->PlaySFX(GameConfig::GunUnlockedSFX);
}

void GunUnlockedWindow::OnChangeToNew() const {
  // Relies on SetupFor having filled both pairs.
  for (const Models& models : {mgModels, rlModels}) {
    models.newGun->SetActive(true);
    models.oldGun->SetActive(false);
  }
}

void GunUnlockedWindow::OnCreate() {
  soundHandler = ServiceContainer::Global().Get<ISoundHandler>();
  gunSupplier = ServiceContainer::Global().Get<IGunSupplier>();
  parts.closeBtn->OnClick.Subscribe(*this, [this] { CloseBtnClick(); });
}

GunUnlockedWindow::Models GunUnlockedWindow::Furnish(const Stand& stand, GunType type, int rank) const {
  const auto gun = gunSupplier->GunInRank(type, rank);
  stand.nameTxt->SetText(gun->gunName);
  stand.gunStar->UpdateMaxStar(gun->rank);
  stand.gunStar->UpdateStar(gun->rank);

  // Clears the models of an earlier call. It has to come before the new ones are added, or they
  // would go too.
  for (const auto& leftover : stand.gunHolder->Children()) leftover->Destroy();
  SceneObject& newGun = AddModel(*gun, *stand.gunHolder);
  // Hidden until OnChangeToNew, so the old model is seen first.
  newGun.SetActive(false);
  // The rank needs one below it: for rank 3, the old model is the gun of rank 2.
  return {newGun, AddModel(*gunSupplier->GunInRank(type, rank - 1), *stand.gunHolder)};
}

void GunUnlockedWindow::CloseBtnClick() const {
  soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
  Object().SetActive(false);
}

}  // namespace Brokkel::Runtime::UI
