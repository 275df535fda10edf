/*
 * Turns sculpting recipes into asset files. Buildings, Maps and Props list the models, each
 * holding a path, a function that makes its grid and an optional icon view; nothing is sculpted
 * until that function runs. WriteModels starts one job per model, and the job makes the grid, then
 * saves it as .vox and, if there is a view, a .png as well.
 */
#include "content/models.h"

#include <fstream>
#include <future>

#include <fmt/format.h>

#include "content/buildings/buildings.h"
#include "content/buildings/interior.h"
#include "content/maps/maps.h"
#include "content/props/props.h"
#include "content/voxels/vox_file.h"

namespace Content {
namespace {

using Recipe = void (*)(const Sculptor&);

constexpr Cell kBuildingSpace(144, 144, 200);
// Maps are sculpted with no lift, so the 48 layers start at the ground sheet and the tallest hill
// has to fit in them.
constexpr Cell kMapSpace(256, 256, 48);
constexpr Cell kPropSpace(64, 128, 96);

Model Building(const std::string& name, Recipe recipe, Interior interior) {
  // Captures by value, because the function runs long after this call has returned. Furnishing
  // comes after trimming and so works on the trimmed grid.
  const auto make = [=] {
    Grid space(kBuildingSpace);
    recipe(Sculptor(space));
    Grid building = space.Trimmed();
    Furnish(building, interior);
    return building;
  };
  // IconView{} asks for an icon from the default view, whereas the bare {} in Map means no icon at
  // all.
  return {"buildings/" + name, make, IconView{}};
}

/// `lift` is the room that the recipe has below its own z = 0.
std::function<Grid()> Sculpted(Recipe recipe, Cell room, int lift) {
  return [=] {
    Grid space(room);
    recipe(Sculptor(space).Up(lift));
    return space.Trimmed();
  };
}

Model Map(const std::string& name, Recipe recipe) {
  return {"maps/" + name, Sculpted(recipe, kMapSpace, 0), {}};
}

Model Prop(const std::string& name, Recipe recipe, std::optional<IconView> icon = {}) {
  // A third of the height lies below the recipe's origin: 32 layers under z = 0 and 64 from there
  // up.
  return {"models/" + name, Sculpted(recipe, kPropSpace, kPropSpace.z / 3), icon};
}

void Save(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  // Flushing inside the test brings out a failed write here; left to the destructor, it would pass
  // unnoticed. A file that could not be opened ends up in the same throw.
  if (!(file << bytes << std::flush))
    throw std::runtime_error(fmt::format("could not write {}", path.string()));
}

void Write(const Model& model, const std::filesystem::path& assets) {
  const Grid grid = model.make();
  Save(assets / (model.path + ".vox"), EncodeVox(grid));
  if (model.icon) Save(assets / (model.path + ".png"), EncodePng(RenderIcon(grid, *model.icon)));
}

}  // namespace

std::vector<Model> Buildings() {
  return {
      Building("hut", Hut, {kBrick, kYellow, 3}),
      Building("water_tower", WaterTower, {kBlue, kSky, 3}),
      Building("windmill", Windmill, {kOrange, kTimber, 3}),
      Building("castle", Castle, {kClay, kGold, 3}),
      Building("lighthouse", Lighthouse, {kOchre, kYellow, 3}),
      Building("stilt_house", StiltHouse, {kOrange, kCream, 3}),
      Building("harbour_crane", HarbourCrane, {kSlate, kCoral, 3, 2}),
      Building("suspension_bridge", SuspensionBridge, {kGold, kMist, 3, 4}),
      Building("aqueduct", Aqueduct, {kGold, kCream, 3}),
      Building("triumphal_arch", TriumphalArch, {kCoral, kTeal, 3}),
      Building("desert_fort", DesertFort, {kCrimson, kMint, 3}),
      Building("arena", Arena, {kBrick, kGold, 3, 2}),
      Building("clock_tower", ClockTower, {kOchre, kMint, 3, 2}),
      Building("observatory", Observatory, {kCoral, kYellow, 3}),
      Building("launch_pad", LaunchPad, {kGold, kTeal, 3, 4}),
      Building("ice_palace", IcePalace, {kViolet, kPink, 3, 2}),
  };
}

std::vector<Model> Maps() {
  return {Map("meadow", MeadowMap), Map("harbour", HarbourMap), Map("desert", DesertMap),
          Map("snow", SnowMap)};
}

std::vector<Model> Props() {
  const IconView side{.yaw = 112, .pitch = 20};
  return {
      Prop("machine_gun_1", LightMachineGun, side),
      Prop("machine_gun_2", DrumMachineGun, side),
      Prop("machine_gun_3", TwinMachineGun, side),
      Prop("machine_gun_4", RotaryMachineGun, side),
      Prop("rocket_launcher_1", TubeLauncher, side),
      Prop("rocket_launcher_2", SharkLauncher, side),
      Prop("rocket_launcher_3", TwinLauncher, side),
      Prop("rocket_launcher_4", QuadLauncher, side),
      Prop("rocket", Rocket),
      Prop("gift_box", GiftBox),
  };
}

void WriteModels(const std::filesystem::path& assets) {
  std::vector<std::future<void>> jobs;
  for (const std::vector<Model>& family : {Buildings(), Maps(), Props()}) {
    for (const Model& model : family) {
      // Done before the job starts, since opening a file does not create its folder.
      std::filesystem::create_directories((assets / model.path).parent_path());
      // std::async copies the model and path into the job, so it does not depend on the lists made
      // for this loop. The futures must be kept, as dropping one would wait for its job and run
      // them one at a time.
      jobs.push_back(std::async(std::launch::async, Write, model, assets));
    }
  }
  // Rethrows the first failure in list order. The destructors of the remaining futures still wait
  // for their jobs, so none is running once this function has been left.
  for (std::future<void>& job : jobs) job.get();
}

}  // namespace Content
