/*
 * Locks a gun button by level, swaps guns on a click and announces the coming gun through one
 * shared event. The buttons subscribe to it and compare the type with their own, so the old one
 * dims and the new one lights up without either knowing the other.
 */
#include "ui/hud/select_gun_button.h"

#include <fmt/core.h>

#include "core/interfaces/supply.h"
#include "engine/base/shared.h"
#include "framework/services/service_container.h"

namespace Brokkel::Runtime::UI {
namespace {

constexpr float kSpareAlpha = 0.75f;

struct GunSelection {
  Event<GunType> event;
};

}  // namespace

Event<GunType>& SelectGunButton::OnSelectedGunType() {
  return Shared<GunSelection>().event;
}

void SelectGunButton::OnFirstFrame() {
  const ServiceContainer& global = ServiceContainer::Global();
  gunController = ServiceContainer::Scene().Get<GunController>();
  canvasGroup = Object().Get<AlphaGroup>();

  // With unlockedLevel 3, level 2 is locked and level 3 is open.
  isLocked = global.Get<ILevelSupplier>()->LevelId() < settings.unlockedLevel;
  parts.lockedState->SetActive(isLocked);
  parts.lockDes->SetText(fmt::format("Level {}", settings.unlockedLevel));
  parts.icon->SetTexture(global.Get<IGunSupplier>()->CurrentGun(settings.gunType)->icon);

  // The event tells only of changes, so the first state comes from the controller.
  SelectedStateUpdate(gunController->GetGunType() == settings.gunType);
  OnSelectedGunType().Subscribe(*this,
                                [this](GunType type) { SelectedStateUpdate(type == settings.gunType); });
}

void SelectGunButton::OnClick() {
  if (isLocked || gunController->GetGunType() == settings.gunType) return;
  // A refused swap raises nothing, and the highlight stays where it is.
  if (gunController->TrySwapGun()) OnSelectedGunType().Raise(settings.gunType);
  ButtonAbstract::OnClick();
}

void SelectGunButton::SelectedStateUpdate(bool isSelected) const {
  parts.selectedState->SetActive(isSelected);
  canvasGroup->SetAlpha(isSelected || isLocked ? 1 : kSpareAlpha);
}

}  // namespace Brokkel::Runtime::UI
