#pragma once

#include "engine/resources/data_node.h"
#include "gameplay/supply/gun_manager.h"

namespace Brokkel::App {

/// Reads the guns and the progression table that `setting` names. Every rank must have all four stats and a
/// gun of each type.
Managers::GunManager::Setting ReadGuns(const DataNode& setting);

}  // namespace Brokkel::App
