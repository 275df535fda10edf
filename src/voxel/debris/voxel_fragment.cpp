/*
 * Gives a reused fragment its push, its own look and a random time to stay out.
 */
#include "voxel/debris/voxel_fragment.h"

#include "engine/base/random.h"

namespace VOX {
namespace {

constexpr float kShortestLife = 3;  ///< Seconds.
constexpr float kLongestLife = 6;

}  // namespace

void VoxelFragment::AddForce(Vec3 force) {
  Body().AddForce(force);
  Body().AddTorque(force);
}

void VoxelFragment::SetTexture(std::shared_ptr<const Texture> texture, Vec2 uv) {
  const auto& shared = parts.meshRenderer->GetMaterial();
  // A copy, because writing to the shared material would change whatever else is drawn with it.
  // Without one, a default material is the start.
  const auto own = std::make_shared<Material>(shared ? *shared : Material());
  own->mainTexture = std::move(texture);
  own->vectors[UV] = Vec4(uv, 0, 0);
  parts.meshRenderer->SetMaterial(own);
}

void VoxelFragment::ResetActiveCounter() {
  activeCounter = 0;
  lifeTime = Random::Range(kShortestLife, kLongestLife);
}

}  // namespace VOX
