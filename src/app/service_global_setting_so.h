#pragma once

#include "framework/services/service_container.h"
#include "gameplay/supply/gun_manager.h"
#include "gameplay/supply/level_manager.h"
#include "gameplay/supply/map_manager.h"

namespace Brokkel {

/// The composition root: builds the services that last the whole run.
class ServiceGlobalSettingSO final : public ServiceSettingSO {
 public:
  void Resigter(ServiceContainer& container) const override;

  Template gameManagerPref;
  Managers::LevelManager::Setting levelManagerSetting;
  Managers::GunManager::Setting gunManagerSetting;
  Managers::MapManager::Setting mapManagerSetting;
};

}  // namespace Brokkel
