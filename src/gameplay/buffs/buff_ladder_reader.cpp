/*
 * Builds the setting of the buff ladder from a data node and refuses malformed entries on the way.
 * Read walks the buffs, ReadRows the levels of one buff and ReadChange a single stat change. Ranks
 * and levels are checked against the length of their own list.
 */
#include <set>

#include "gameplay/buffs/buff_manager.h"

namespace Brokkel::Managers {
namespace {

/// Reads a number that must lie in a range and not have been seen before. As many of them as the range is
/// long then fill it without a gap.
int ReadUnique(const DataNode& node, int min, int max, std::set<int>& seen) {
  const int number = node.Int(min, max);
  if (!seen.insert(number).second) node.Fail("a number that no other entry has");
  return number;
}

// An empty list would give ReadUnique an impossible range, 1 to 0 for levels or 0 to -1 for ranks.
std::vector<DataNode> AtLeastOne(const DataNode& list) {
  std::vector<DataNode> items = list.Items();
  if (items.empty()) list.Fail("at least one entry");
  return items;
}

StatModify ReadChange(const DataNode& node) {
  const StatModify change{StatType(node["statType"].OneOf(kStatTypeNames)), node["value"].Float()};
  // BuffManager divides by 1 minus this share, so 1 would divide by zero and more would make the
  // speed negative.
  if (change.statType == StatType::ReloadTime && change.value >= 1) node["value"].Fail("a share below 1");
  return change;
}

std::vector<UpgradeConfig> ReadRows(const DataNode& list) {
  const std::vector<DataNode> items = AtLeastOne(list);
  std::vector<UpgradeConfig> rows;
  std::set<int> levels;
  for (const DataNode& item : items) {
    UpgradeConfig& row = rows.emplace_back();
    // Three rows must carry 1, 2 and 3, in whatever order. BuffSO takes the number of rows as its
    // last level.
    row.level = ReadUnique(item["level"], 1, int(items.size()), levels);
    row.upgradeCost = item["upgradeCost"].Int(0);
    if (const auto changes = item.Find("statModifies")) {
      for (const DataNode& change : changes->Items()) row.statModifies.push_back(ReadChange(change));
    }
  }
  return rows;
}

}  // namespace

BuffManager::Setting BuffManager::Setting::Read(const DataNode& node) {
  const std::vector<DataNode> items = AtLeastOne(node["buffSOs"]);
  Setting setting;
  std::set<int> ranks;
  for (const DataNode& item : items) {
    BuffSO& buff = *setting.buffSOs.emplace_back(std::make_shared<BuffSO>());
    buff.rank = ReadUnique(item["rank"], 0, int(items.size()) - 1, ranks);
    buff.title = item["title"].Text();
    buff.icon = LoadTexture(item["icon"].Text());
    buff.upgradeConfigs = ReadRows(item["upgradeConfigs"]);
  }
  return setting;
}

}  // namespace Brokkel::Managers
