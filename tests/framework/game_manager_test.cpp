#include "framework/game/game_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/alpha_group.h"
#include "framework/game/scene_transition.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Brokkel;
using testing::ElementsAre;
using testing::HasSubstr;

/// Two empty scenes, and a manager with its cover that outlives them.
class SceneLoads : public EngineTest {
 protected:
  SceneLoads() {
    for (const char* name : {"First", "Second"}) Scenes::Register(Template(name, [](SceneObject&) {}));
    Scenes::Load("First");
    SceneObject& root = SceneObject::Create("GameManager");
    root.KeepAcrossScenes();
    manager = root.Add<GameManager>();
    SceneObject& cover = root.AddChild("Cover");
    cover.Add<AlphaGroup>();
    cover.Add<SceneTransition>();
  }

  bool Arrives(const char* scene) {
    manager->LoadScene(scene, "", "");
    return RunUntil([&] { return Scenes::ActiveName() == scene; }, 2);
  }

  Ref<GameManager> manager;
};

TEST_F(SceneLoads, ALoadThatFailsOrIsStoppedLetsTheNextOneThrough) {
  // Before its first frame the manager hasn't found its cover, so this load fails in its first step.
  manager->LoadScene("Second", "", "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GameManager")));
  Step();
  EXPECT_TRUE(Arrives("Second"));

  manager->LoadScene("First", "", "");
  Step();
  manager->StopAllRoutines();
  EXPECT_TRUE(Arrives("First"));
  EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre(HasSubstr("Second"), HasSubstr("First")));
}

}  // namespace
}  // namespace Testing
