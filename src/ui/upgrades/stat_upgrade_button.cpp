/*
 * Shows one stat's level, bonus and price, and sells its next level. Refresh derives all that is
 * shown, and the cost and maximum that a click relies on, from the shared progression and the
 * player's gold. It runs on the first frame and again whenever the gold, the rank or a stat
 * changes, so a purchase updates the button through those events.
 */
#include "ui/upgrades/stat_upgrade_button.h"

#include <fmt/core.h>

#include "adskit/ad_manager.h"
#include "engine/base/numbers.h"
#include "framework/services/service_container.h"
#include "framework/utilities/string_utility.h"
#include "gameplay/analytics.h"

namespace Brokkel::Runtime::UI {
namespace {

constexpr int kStars = 3;
constexpr Color kBonusColor{1, 0.92156863f, 0.015686275f, 1};

// Looked up at each call, so that the static methods can use it without a button.
GunStatSO& Progression() {
  return ServiceContainer::Global().Get<IGunStats>()->Source();
}

}  // namespace

void StatUpgradeButton::Refresh() {
  const GunStatSO& progression = Progression();
  const auto& levels = progression.GetCurrentStat(statType)->levels;
  const int level = progression.statLevelMap.at(statType);
  // At level 2 this is the price listed for level 3, or 0 if the list ends at 2.
  cost = levels.contains(level + 1) ? levels.at(level + 1).cost : 0;
  // Asked of the progression and not read from the cost, since a rank can run out while a further
  // level is still listed.
  isMaxLevel = !progression.CanUpgradeStat(statType);

  parts.icon->SetTexture(progression.iconMap.at(statType));
  parts.titleTxt->SetText(GetTitle(levels.at(level).uiUpgradeStat));
  starProgress->UpdateStar(level);
  parts.upgradeCostTxt->SetText(std::to_string(cost));
  // Gold equal to the cost is enough, as in IsAffordable.
  parts.ads->SetActive(gameManager->PlayerGold() < cost);
  parts.maxState->SetActive(isMaxLevel);
}

void StatUpgradeButton::OnFirstFrame() {
  gameManager = ServiceContainer::Global().Get<GameManager>();
  starProgress = Object().FindInChildren<StarProgress>();
  starProgress->UpdateMaxStar(kStars);
  Refresh();

  gameManager->OnPlayerGoldChanged.Subscribe(*this, [this](int) { Refresh(); });
  Progression().OnRankUpgrade.Subscribe(*this, [this] { Refresh(); });
  Progression().OnStatUpgrade.Subscribe(*this, [this] { Refresh(); });
}

void StatUpgradeButton::OnClick() {
  if (isMaxLevel) return;
  // The maximum is ruled out above, so this can only mean that the gold is short.
  if (!IsAffordable()) {
    // It touches only the progression, which outlives the button: the upgrade is owed whatever becomes of it.
    AdManager::Instance()->ShowReward([stat = statType] { UpgradeGunByAds(stat); }, {}, "Btn Upgrade Gun",
                                      "Upgrade Gun");
    return;
  }
  // The upgrade is handed over as a callback to the payment. The cost is widened before it is
  // negated.
  gameManager->ChangeGold(-int64_t(cost), [this] { Progression().TryUpgradeStat(statType); });
  FirebaseLogEvent(statType, UpgradeType::coin);
  ButtonAbstract::OnClick();
}

std::string StatUpgradeButton::GetTitle(float uiStat) const {
  const std::string& name = Progression().visualNameMap.at(statType);
  // Without a bonus the name stands alone; a bonus of 5 adds a coloured " + 5%".
  if (uiStat <= 0) return name;
  return name + StringUtility::ToColorString(fmt::format(" + {}%", NumberText(uiStat)), kBonusColor);
}

void StatUpgradeButton::UpgradeGunByAds(StatType stat) {
  FirebaseLogEvent(stat, UpgradeType::reward_ads);
  Progression().TryUpgradeStat(stat);
}

void StatUpgradeButton::FirebaseLogEvent(StatType stat, UpgradeType type) {
  Analytics::LogForLevel("guns_upgrade",
                         {{ParameterName::name, Progression().visualNameMap.at(stat)},
                          {ParameterName::item_type, type == UpgradeType::coin ? "coin" : "reward_ads"}});
}

}  // namespace Brokkel::Runtime::UI
