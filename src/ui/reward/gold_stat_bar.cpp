/*
 * Writes the player's gold to a label at creation and at each change, and can show a change beside
 * it for a while.
 */
#include "ui/reward/gold_stat_bar.h"

#include "framework/services/service_container.h"
#include "framework/utilities/game_utilities.h"

namespace Brokkel::Runtime::UI {

Routine GoldStatBar::ShowGoldModify_IE(int delta) const {
  // to_string writes a minus but no plus: 50 becomes "+50", while -50 and 0 need nothing added.
  parts.deltaTxt->SetText((delta > 0 ? "+" : "") + std::to_string(delta));
  parts.deltaTxt->Object().SetActive(true);
  co_await Pavok::GameUtilities::GetWait(1);
  parts.deltaTxt->Object().SetActive(false);
  // Read after the wait, so gold that changed meanwhile is counted, and a number from
  // ShowFakeValue is replaced.
  ShowValue(gameManager->PlayerGold());
}

void GoldStatBar::OnCreate() {
  gameManager = ServiceContainer::Global().Get<GameManager>();
  ShowValue(gameManager->PlayerGold());
  gameManager->OnPlayerGoldChanged.Subscribe(*this, [this](int gold) { ShowValue(gold); });
}

}  // namespace Brokkel::Runtime::UI
