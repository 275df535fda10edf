/*
 * Passes numbers typed into the debug panel to the GameManager, and sets the opacity of a list of
 * widget groups. Both numbers go through one parser, which gives nothing unless the whole text is
 * a number that fits an int; a refused text is logged before the GameManager is reached.
 */
#include "ui/settings/cheat_ui_handler.h"

#include <charconv>
#include <optional>

#include "engine/base/log.h"
#include "framework/game/game_manager.h"
#include "framework/services/service_container.h"

namespace Brokkel::Runtime::UI {
namespace {

/// Allows a sign, and blanks all round.
std::optional<int> ParseWholeNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  // from_chars accepts a minus but no plus, so "+5" loses its plus and gives 5. "+-5" keeps it and
  // fails, where dropping it would give -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // An empty text or a number outside the int range sets the error. "12a" parses as 12 without
  // one, and is caught because the end isn't reached.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

void CheatUIHandler::SaveMoneyBtn() const {
  const std::optional<int> gold = ParseWholeNumber(parts.moneyTxt->Text());
  if (!gold) {
    Log::Error("Debug panel: the gold must be a whole number, not \"{}\"", parts.moneyTxt->Text());
    return;
  }
  ServiceContainer::Global().Get<GameManager>()->SetPlayerGold(*gold);
}

void CheatUIHandler::ToLevelBtn() const {
  const std::optional<int> level = ParseWholeNumber(parts.levelTxt->Text());
  if (!level || *level < 1) {
    Log::Error("Debug panel: the level must be a whole number from 1, not \"{}\"", parts.levelTxt->Text());
    return;
  }
  ServiceContainer::Global().Get<GameManager>()->PlayLevel(*level);
  // A refused level has returned above, which leaves the panel open for another try.
  TurnOff();
}

void CheatUIHandler::SetInterfaceAlpha(float alpha) const {
  for (const Ref<AlphaGroup>& group : parts.hideElements) group->SetAlpha(alpha);
}

}  // namespace Brokkel::Runtime::UI
