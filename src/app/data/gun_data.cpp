/*
 * Turns the files that a settings node names into the guns and the table of their upgrade stats.
 * ReadGuns loads the progression first, then the list of guns, and last checks one against the
 * other, because the ranks to look for are known from the progression alone. The helpers pick
 * fields out of DataNodes, and input that breaks a rule of theirs ends in Fail.
 */
#include "app/data/gun_data.h"

#include <array>

#include <fmt/core.h>

#include "app/world/templates.h"
#include "engine/resources/resources.h"

namespace Brokkel::App {
namespace {

constexpr std::array kGunTypes{GunType::RocketLauncher, GunType::MachineGun};

/// The least and the most that each StatType may be.
constexpr std::array<Vec2, 4> kStatLimits{{{1, 256}, {0.01f, 1000}, {1, 100000}, {0.01f, 1000}}};

std::string NameOf(GunType type) {
  return std::string(kGunTypeNames[size_t(type)]);
}

GunStatSO::Stat ReadStat(const DataNode& list, Vec2 limits) {
  GunStatSO::Stat stat{.levels = {}};
  for (const DataNode& row : list.Items()) {
    GunStatSO::Config config{.cost = row["cost"].Int(0), .uiUpgradeStat = row["uiUpgradeStat"].Float()};
    // Each gun type has a column of its own in the row, and the limits of the stat hold for both.
    for (const GunType type : kGunTypes) config.forGun[type] = row[NameOf(type)].Float(limits.x, limits.y);
    // The size before the insertion is the key, so the first row becomes level 0 and the third
    // level 2.
    stat.levels.emplace(int(stat.levels.size()), config);
  }
  if (stat.levels.empty()) list.Fail("a row for level 0 at least");
  return stat;
}

/// Ranks count from 1 and levels from 0, by their places in the lists.
std::shared_ptr<GunStatSO> ReadProgression(const DataNode& file) {
  const std::vector<DataNode> ranks = file["ranks"].Items();
  if (ranks.empty()) file["ranks"].Fail("at least one rank");

  auto table = std::make_shared<GunStatSO>();
  // One index picks the name, the StatType and the limits, so all three must keep the same order.
  for (size_t i = 0; i < kStatTypeNames.size(); ++i) {
    const std::string name(kStatTypeNames[i]);
    const auto stat = StatType(i);
    table->visualNameMap[stat] = file["stats"][name]["name"].Text();
    table->iconMap[stat] = LoadTexture(file["stats"][name]["icon"].Text());
    // Rank 1 is read from ranks[0]. The first stat creates the rank's entry, and the later ones
    // fill in the same entry.
    for (int rank = 1; rank <= std::ssize(ranks); ++rank) {
      table->ranks[rank].stats[stat] = ReadStat(ranks[rank - 1][name], kStatLimits[i]);
    }
  }
  return table;
}

std::shared_ptr<const GunSO> ReadGun(const DataNode& node) {
  const auto type = GunType(node["gunType"].OneOf(kGunTypeNames));
  auto gun = std::make_shared<GunSO>(GunSO{.icon = LoadTexture(node["icon"].Text()),
                                           .gunName = node["gunName"].Text(),
                                           .rank = node["rank"].Int(1),
                                           .gun = GunTemplate(node["model"].Text()),
                                           .bullet = BulletTemplate(type),
                                           .muzzleFx = MuzzleTemplate(type)});
  gun->SetGunType(type);
  return gun;
}

}  // namespace

Managers::GunManager::Setting ReadGuns(const DataNode& setting) {
  Managers::GunManager::Setting guns;
  guns.gunStatSO = ReadProgression(DataNode::Load(Resources::PathOf(setting["gunStatSO"].Text())));

  const DataNode list = DataNode::Load(Resources::PathOf(setting["gunSOs"].Text()));
  for (const DataNode& node : list.Items()) guns.gunSOs.push_back(ReadGun(node));
  // With two ranks this makes four lookups, a rocket launcher and a machine gun for each.
  for (const auto& [rank, stats] : guns.gunStatSO->ranks) {
    for (const GunType type : kGunTypes) {
      if (!guns.Find(type, rank)) list.Fail(fmt::format("a {} of rank {}", NameOf(type), rank));
    }
  }
  return guns;
}

}  // namespace Brokkel::App
