/*
 * Keeps the model's path in one static, which callers can overwrite and each LoadModel call reads.
 */
#include "benchmarks/model.h"

#include "engine/base/files.h"

namespace Bench {

std::filesystem::path& ModelFile() {
  static std::filesystem::path file = Engine::ProgramFolder() / "assets/buildings/ice_palace.vox";
  return file;
}

std::shared_ptr<const VOX::BakedModel> LoadModel() {
  return VOX::LoadVox(ModelFile());
}

}  // namespace Bench
