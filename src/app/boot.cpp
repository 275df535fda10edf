#include "app/boot.h"

#include "app/data/game_data.h"
#include "app/screens/game_screen.h"
#include "app/services/services_template.h"
#include "app/splash/splash_scene.h"
#include "app/world/world.h"
#include "core/game_config.h"
#include "engine/base/shared.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"

namespace Brokkel::App {
namespace {

void BuildMainScene(SceneObject& scene) {
  BuildWorld(scene);
  BuildGameScreen(scene);
}

}  // namespace

void Boot(const Options& options) {
  Shared<Options>() = options;
  RegisterResources();
  CheckGameData();
  // Opened before the first frame, since opening may wait a while for another program to let go of the file.
  SaveStore();
  Bootstrapper3rd::Execute();
  Scenes::Load(GameConfig::SPLASH_SCENE);
}

void RegisterResources() {
  RegisterGameData();
  Resources::Add("Services", std::make_shared<Template>(ServicesTemplate()));
  Scenes::Register(SplashScene());
  Scenes::Register(Template(GameConfig::MAIN_SCENE, BuildMainScene));
}

void Bootstrapper3rd::Execute() {
  if (const auto services = Resources::Load<Template>("Services")) services->Instantiate();
}

}  // namespace Brokkel::App
