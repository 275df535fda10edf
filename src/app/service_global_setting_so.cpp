/*
 * Fills one container with the services, most of them under the interfaces others ask for. The map
 * manager is built before the level manager, which is constructed with it.
 */
#include "app/service_global_setting_so.h"

#include "framework/audio/music_handler.h"
#include "framework/audio/sound_handler.h"
#include "framework/audio/vibration_handler.h"
#include "framework/game/game_manager.h"

namespace Brokkel {

using namespace Managers;

void ServiceGlobalSettingSO::Resigter(ServiceContainer& container) const {
  container.RegisterPrefab<GameManager>(gameManagerPref);
  container.Register<ISoundHandler>(std::make_shared<SoundHandler>());
  container.Register<IMusicHandler>(std::make_shared<MusicHandler>(container.Factory<AudioSource>(false)));
  container.Register<IVibrationHandler>(std::make_shared<VibrationHandler>());

  // Held in a variable because it serves twice: its interfaces are registered from it, and the
  // level manager receives this same instance.
  const Ref<MapManager> maps = container.Keep(std::make_shared<MapManager>(mapManagerSetting));
  container.RegisterAllInterfaces(maps);
  container.Register<ILevelSupplier>(std::make_shared<LevelManager>(levelManagerSetting, maps));
  container.RegisterAllInterfaces(container.Keep(std::make_shared<GunManager>(gunManagerSetting)));
}

}  // namespace Brokkel
