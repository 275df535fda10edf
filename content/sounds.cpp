/*
 * Renders the game's clips, masters each to its own loudness and writes them as WAV files. The
 * synthesis happens in the effects and music functions; here their results get a key and a level,
 * and the writer pairs those keys with the file names of the table it is given.
 */
#include "content/sounds.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "content/sounds/effects.h"
#include "content/sounds/mastering.h"
#include "content/sounds/music.h"

namespace Content {

std::map<std::string, Sounds::Signal> MakeSounds() {
  using namespace Sounds;
  // The mix, in decibels. Clips that pile up many times a second sit below those that play alone.
  std::map<std::string, Signal> clips = {
      {"BGM", MasterLoop(Theme(), -19)},
      {"IdleHelicopter", MasterLoop(Helicopter(), -20)},
      {"CLICK_BUTTON", MasterOneShot(ButtonClick(), -15)},
      {"VictorySFX", MasterOneShot(VictoryFanfare(), -13)},
      {"GunUnlockedSFX", MasterOneShot(UnlockChime(), -13)},
      {"EndingExplosion", MasterOneShot(FinalExplosion(), -12)},
      {"RocketImpact", MasterOneShot(RocketImpact(), -13)},
      {"MG_Impact", MasterOneShot(BulletImpact(), -22)},
      {"VoxelImpactSFX", MasterOneShot(HeavyLanding(), -18)},
      {"SmallVoxelFall", MasterOneShot(FallingDebris(), -23)},
  };
  // A higher rank is half a decibel louder than the one before: the machine guns go from -18.5 to
  // -17 and the rockets from -16.5 to -15.
  for (int rank = 1; rank <= 4; ++rank) {
    clips[fmt::format("MG_Lv{}", rank)] = MasterOneShot(MachineGunShot(rank), -19 + 0.5 * rank);
    clips[fmt::format("Rocket_Lv{}", rank)] = MasterOneShot(RocketLaunch(rank), -17 + 0.5 * rank);
  }
  return clips;
}

void WriteSounds(const std::filesystem::path& assets, const std::map<std::string, std::string>& table) {
  const std::map<std::string, Sounds::Signal> clips = MakeSounds();
  // Runs before the first file is written, so a clip that the table lacks stops the work with the
  // folder untouched.
  for (const auto& [key, clip] : clips) {
    if (!table.contains(key)) throw std::runtime_error("The sound table has no entry for the clip " + key);
  }
  for (const auto& [key, file] : table) {
    const auto clip = clips.find(key);
    // The opposite mismatch is found as the table is walked, in key order, so files of earlier
    // keys have been written by then.
    if (clip == clips.end()) throw std::runtime_error("There is no clip for the sound table's key " + key);
    const std::filesystem::path path = assets / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // The flush pushes buffered bytes out before the stream is tested; otherwise an error at the
    // end of the file would go unnoticed.
    out << Sounds::EncodeWav(clip->second) << std::flush;
    if (!out) throw std::runtime_error("Can't write " + path.string());
  }
}

}  // namespace Content
