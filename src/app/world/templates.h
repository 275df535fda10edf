#pragma once

#include <string>

#include "core/enums.h"
#include "engine/resources/data_node.h"
#include "engine/scene/template.h"

// The templates that the data assets name. Making one reads its files, so it may throw DataError; it is safe
// on the loading thread. File names are under the asset folder.
namespace Brokkel::App {

inline constexpr const char* kGiftBoxModel = "models/gift_box.vox";

Template BuildingTemplate(const std::string& voxFile);
Template MapTemplate(const DataNode& scenery);
Template GunTemplate(const std::string& voxFile);

/// These two carry a PoolSupporter.
Template BulletTemplate(GunType gunType);
Template MuzzleTemplate(GunType gunType);

}  // namespace Brokkel::App
