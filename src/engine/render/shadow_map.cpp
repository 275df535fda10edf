/*
 * Draws the depth of the solids as the sun sees them, and tells a View how to look it up. Update
 * compares the sun's matrix and the casters with those of the last drawing, and calls Draw only if
 * something differs. ApplyTo describes that last drawing, so it belongs after Update.
 */
#include "engine/render/shadow_map.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/timing/time.h"

namespace Engine::Render {
namespace {

/// The sun's view, fitted around the volume.
Mat4 LookFromSun(const Bounds& volume, Vec3 sunDirection) {
  const Mat4 toSunSpace = glm::mat4_cast(glm::conjugate(LookRotation(sunDirection)));
  Vec3 half(0.01f);
  // Adds up how far each edge of the box reaches along the sun's axes. A cube of size 2 turned by
  // 45 degrees about its height gets 1.42, 1.01 and 1.42. The initial 0.01 keeps a flat volume
  // from giving a zero range to divide by.
  for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(toSunSpace[axis])) * volume.Size()[axis] * 0.5f;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -half.z, half.z) *
         glm::translate(toSunSpace, -volume.Centre());
}

}  // namespace

ShadowMap::Variant::Variant(const std::filesystem::path& shaders, bool quads)
    : program(shaders / "shadow", quads ? "#define QUADS\n" : "") {}

ShadowMap::ShadowMap(const std::filesystem::path& shaders, DeviceMeshes& meshes, Settings settings)
    : settings(settings), meshes(meshes), variants{{{shaders, false}, {shaders, true}}} {
  // The map stays bound on a unit of its own. The active unit then goes back to the picture's, so
  // later binds don't replace it.
  glActiveTexture(GL_TEXTURE0 + Gl::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, settings.size, settings.size);
  Gl::SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glActiveTexture(GL_TEXTURE0 + Gl::kPictureUnit);

  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowMap::Update(std::span<const DrawList::Model> models, const Bounds& volume, Vec3 sunDirection) {
  const Mat4 fromSun = LookFromSun(volume, sunDirection);
  const bool sameView = fromSun == worldToClip;
  // A changed view skips the interval and is drawn at once. The absolute value lets a drawing
  // through if the clock has jumped back.
  if (sameView && std::abs(Time::RealNow() - drawnAt) < settings.minInterval) return;

  std::vector<Caster> current;
  for (const auto& [mesh, material, localToWorld] : models) {
    if (!material->castsShadow) continue;
    const Mat4 toClip = fromSun * localToWorld;
    if (MayBeSeen(mesh->GetBounds(), toClip))
      current.push_back({mesh, mesh->Lifetime(), mesh->Version(), toClip});
  }
  // Compared in order, so the same casters in another order count as a change. drawnAt stays, so
  // the next call checks again.
  if (sameView && current == casters) return;

  worldToClip = fromSun;
  // Pointers kept from an earlier call are only compared; Draw follows them right after this
  // refill.
  casters = std::move(current);
  drawnAt = Time::RealNow();
  Draw();
}

void ShadowMap::ApplyTo(View& view) const {
  // Maps clip space to texture space: -1 becomes 0, and 1 becomes 1.
  const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  view.worldToShadow = clipToTexture * worldToClip;
  const Mat4 rows = glm::transpose(view.worldToShadow);
  // The world size of one texel along the coarser axis. A volume 20 units wide in a map of 2048
  // gives 0.05 * 2048 = 102.4 texels per unit, so 0.0098.
  view.toSun.w =
      1 / (std::min(glm::length(Vec3(rows[0])), glm::length(Vec3(rows[1]))) * float(settings.size));
}

void ShadowMap::Draw() {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, settings.size, settings.size);
  // Must come before the scissor, which limits clears too, or the rim would keep old depth.
  glClear(GL_DEPTH_BUFFER_BIT);

  // The rim stays empty: it is what everything outside the map reads.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, settings.size - 2, settings.size - 2);
  const Variant* used = nullptr;
  for (const Caster& caster : casters) {
    const DeviceMesh& mesh = meshes.Of(*caster.mesh);
    const Variant& variant = variants[mesh.HasQuads() ? 1 : 0];
    if (used != &variant) variant.program.Use();
    used = &variant;
    glUniformMatrix4fv(variant.localToClip, 1, GL_FALSE, &caster.localToClip[0][0]);
    if (mesh.HasQuads()) glUniform1f(variant.cellSize, mesh.CellSize());
    mesh.Draw();
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine::Render
