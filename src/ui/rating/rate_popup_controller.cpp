/*
 * Turns the index of the star last clicked into a count, and on submission leads to the store page
 * or the feedback panel. The three answers are ignored while the popup is closing; one that is
 * accepted saves its flag before it closes the popup.
 */
#include "ui/rating/rate_popup_controller.h"

#include "core/data/app_settings.h"
#include "core/game_config.h"
#include "engine/storage/store.h"
#include "framework/game/game_manager.h"
#include "framework/services/service_container.h"
#include "platform/device.h"
#include "ui/rating/rate_item.h"

namespace Brokkel::Runtime::UI {
namespace {

void OpenStorePage() {
  const AppSettings& app = AppSettings::Get();
  Platform::Get<Platform::Links>().Open(app.storeAddress + "?id=" + app.packageId);
}

}  // namespace

void RatePopupController::TurnOff() {
  popupScale->ScaleIn();
  UIHandler::TurnOff();
}

void RatePopupController::Rate() {
  if (IsClosing() || currentRate <= 0) return;
  if (currentRate < MINIMUM_RATE_SUBMIT) {
    NoteReluctance();
    rateFeedback->Object().SetActive(true);
  } else {
    SaveStore().SaveBool(GameConfig::IS_RATED, true);
    OpenStorePage();
  }
  TurnOff();
}

void RatePopupController::LasterBtn() {
  if (IsClosing()) return;
  NoteReluctance();
  TurnOff();
}

void RatePopupController::NeverBtn() {
  if (IsClosing()) return;
  SaveStore().SaveBool(GameConfig::NEVER_RATE, true);
  TurnOff();
}

void RatePopupController::OnCreate() {
  popupScale = Object().FindInChildren<PopupScale>();
  ServiceContainer::Global().Get<GameManager>()->SetShowedRate(true);
  // The index counts from 0, so the third star gives 3, and kNoStar gives 0, which Rate ignores.
  RateItem::OnClickItem().Subscribe(*this, [this](int id) { currentRate = id + 1; });
}

void RatePopupController::NoteReluctance() {
  // The mark is read before it is set: the first reluctance only leaves it, and the second finds
  // it and saves NEVER_RATE. In the other order the first would already count as the second.
  if (SaveStore().LoadBool(disadvantageKey)) SaveStore().SaveBool(GameConfig::NEVER_RATE, true);
  SaveStore().SaveBool(disadvantageKey, true);
}

}  // namespace Brokkel::Runtime::UI
