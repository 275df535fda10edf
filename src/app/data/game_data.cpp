/*
 * Turns the JSON assets into typed objects, and loads them during boot so that a bad one stops the
 * game before its first scene. RegisterGameData only ties each type to its reader and declares the
 * sound keys. CheckGameData then asks for the assets through Resources, which uses those readers.
 * Registering must come first, because the lookups need the readers and ReadSounds needs the keys
 * to compare with.
 */
#include "app/data/game_data.h"

#include <algorithm>

#include "app/data/gun_data.h"
#include "app/data/tuning_data.h"
#include "app/game_manager_template.h"
#include "app/service_global_setting_so.h"
#include "app/world/templates.h"
#include "app/world/voxel_model.h"
#include "core/data/app_settings.h"
#include "core/data/sound_data_so.h"
#include "core/game_config.h"
#include "engine/jobs/jobs.h"
#include "engine/resources/resources.h"
#include "engine/widgets/text/font.h"
#include "framework/audio/music_handler.h"
#include "voxel/debris/voxel_fragment_particle_system.h"

namespace Brokkel::App {
namespace {

DataNode OpenAsset(const std::string& name) {
  return DataNode::Load(Resources::PathOf(name + ".json"));
}

std::shared_ptr<LevelSO> ReadLevel(const std::string& name) {
  const DataNode file = OpenAsset(name);
  // The number comes from the asset's name, not from a field in the file, so renaming an asset
  // changes its level. ReadMap takes its id from the file instead.
  const std::optional<int> id = LevelSO::IdFromName(name);
  if (!id) file.Fail("a name that ends in the level's number");
  return std::make_shared<LevelSO>(LevelSO{.icon = LoadTexture(file["icon"].Text()),
                                           .title = file["title"].Text(),
                                           .reward = file["reward"].Int(0),
                                           .giftboxReward = file["giftboxReward"].Int(0),
                                           .pref = BuildingTemplate(file["building"].Text()),
                                           .id = *id});
}

std::shared_ptr<MapSO> ReadMap(const std::string& name) {
  const DataNode file = OpenAsset(name);
  return std::make_shared<MapSO>(MapSO{.id = file["id"].Int(1), .pref = MapTemplate(file["scenery"])});
}

/// The one table of the sound keys: it must hold exactly the keys that the code declares, each with a clip.
std::shared_ptr<SoundDataSO> ReadSounds(const std::string& name) {
  const DataNode sounds = OpenAsset(name)["sounds"];
  const std::vector<std::string> declared = SoundDataSO::ScanAllScripts();
  // This pass finds declared keys without an entry, and the next one finds entries without a
  // declared key. With A and B declared, a table of A and C fails here on B, and one of A, B and C
  // fails below on C.
  for (const std::string& key : declared) {
    if (!sounds.Find(key)) sounds.Fail("an entry for the sound key " + key);
  }

  auto table = std::make_shared<SoundDataSO>();
  for (const auto& [key, node] : sounds.Members()) {
    if (std::ranges::find(declared, key) == declared.end()) node.Fail("no entry: no code plays " + key);
    const std::string clip = node.Text();
    if (clip.empty()) node.Fail("the file of its clip");
    table->sounds.push_back({key, LoadAudioClip(clip)});
  }
  return table;
}

std::shared_ptr<ServiceSettingSO> ReadCompositionRoot(const std::string& name) {
  const DataNode file = OpenAsset(name);
  const DataNode levels = file["levelManagerSetting"];
  const DataNode maps = file["mapManagerSetting"];

  // Built as the derived type but handed out as ServiceSettingSO, and CheckGameData casts it back.
  auto root = std::make_shared<ServiceGlobalSettingSO>();
  root->gameManagerPref = GameManagerTemplate();
  root->levelManagerSetting = {levels["maxLevel"].Int(1, 10000), levels["resourceLink"].Text()};
  root->mapManagerSetting = {maps["maxMap"].Int(1, 10000), maps["resourceLink"].Text()};
  root->gunManagerSetting = ReadGuns(file["gunManagerSetting"]);
  return root;
}

constexpr float kMicrosecondsForAnAsset = 2000;

void LoadPicturesAndFonts() {
  const std::vector<DataNode> pictures = OpenAsset("pictures").Items();
  // The jobs borrow the list by reference, so it has to outlive them.
  Jobs::ParallelFor(pictures.size(), kMicrosecondsForAnAsset,
                    [&](size_t i) { LoadTexture(pictures[i].Text()); });
  Font::Of(Typeface::Body);
  Font::Of(Typeface::Title);
}

template <class Asset, class Setting>
void LoadNumbered(const Setting& setting, int count) {
  // Assets are numbered from 1 while the index starts at 0: a count of 3 loads 1, 2 and 3. The
  // readers may run on several threads at once, so they must not change anything they share.
  Jobs::ParallelFor(count, kMicrosecondsForAnAsset,
                    [&](size_t i) { Resources::Load<Asset>(setting.PathOf(int(i) + 1)); });
}

}  // namespace

void RegisterGameData() {
  Resources::SetLoader<LevelSO>(ReadLevel);
  Resources::SetLoader<MapSO>(ReadMap);
  Resources::SetLoader<SoundDataSO>(ReadSounds);
  Resources::SetLoader<ServiceSettingSO>(ReadCompositionRoot);

  // A class with sound keys has to be declared before the table is read, or ReadSounds refuses its
  // entries as played by no code.
  SoundDataSO::DeclareKeysOf<GameConfig>();
  SoundDataSO::DeclareKeysOf<Managers::MusicHandler>();
  SoundDataSO::DeclareKeysOf<VOX::VoxelFragmentParticleSystem>();
}

void CheckGameData() {
  AppSettings::Get();
  LoadPicturesAndFonts();
  VoxelModel::Load(kGiftBoxModel);
  for (const GunType type : {GunType::RocketLauncher, GunType::MachineGun}) BulletTuningOf(type);
  CameraTuning();
  GiftBoxTuning();
  SoundDataSO::Instance();
  // Read before the numbered assets because it holds their counts. A root of another type makes
  // the cast throw std::bad_cast.
  const auto& root = dynamic_cast<ServiceGlobalSettingSO&>(
      *Resources::Load<ServiceSettingSO>(ServiceSettingSO::kGlobalName));
  LoadNumbered<LevelSO>(root.levelManagerSetting, root.levelManagerSetting.maxLevel);
  LoadNumbered<MapSO>(root.mapManagerSetting, root.mapManagerSetting.maxMap);
}

}  // namespace Brokkel::App
