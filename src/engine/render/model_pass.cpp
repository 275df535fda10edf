/*
 * Draws the opaque models of a view through eight builds of one shader. Draw lets FindVisible cull
 * and sort the models, then calls Use only where the material or the kind of mesh changes, so
 * neighbours that share both cost just a matrix and a draw call. Use adds up the feature bits to
 * find the build.
 */
#include "engine/render/model_pass.h"

#include <algorithm>

namespace Engine::Render {
namespace {

/// The scale and the offset of the texture coordinates.
Vec4 UvTransformOf(const Material& material) {
  const auto point = material.vectors.find(PropertyId("_UV"));
  // With a "_UV" vector the scale is zero, so the whole mesh reads the texture at that one point.
  return point != material.vectors.end() ? Vec4(0, 0, point->second.x, point->second.y) : Vec4(1, 1, 0, 0);
}

constexpr int kCells = 1;
constexpr int kShadows = 2;
constexpr int kQuads = 4;

std::string DefinesOf(int features) {
  std::string defines;
  if ((features & kCells) != 0) defines += "#define CELLS\n";
  if ((features & kShadows) != 0) defines += "#define SHADOWS\n";
  if ((features & kQuads) != 0) defines += "#define QUADS\n";
  return defines;
}

}  // namespace

ModelPass::Variant::Variant(const std::filesystem::path& shaders, int features)
    : program(shaders / "model", DefinesOf(features)) {}

ModelPass::ModelPass(const std::filesystem::path& shaders, DeviceMeshes& meshes, DeviceTextures& textures)
    : meshes(meshes),
      textures(textures),
      variants{{{shaders, 0},
                {shaders, 1},
                {shaders, 2},
                {shaders, 3},
                {shaders, 4},
                {shaders, 5},
                {shaders, 6},
                {shaders, 7}}} {
  // Use binds this one texel for a material without a texture, so some texture is bound in either
  // case.
  white.EditPixels()[0] = kWhite.ToBytes();
}

void ModelPass::Draw(std::span<const DrawList::Model> models, const View& view, bool withShadows) {
  FindVisible(models, view);
  const Material* material = nullptr;
  const Variant* variant = nullptr;
  bool quads = false;
  for (const auto& [model, distance] : visible) {
    const DeviceMesh& mesh = meshes.Of(*model->mesh);
    // withShadows is fixed for the whole call, so material and quads alone decide the variant.
    if (variant == nullptr || material != model->material || quads != mesh.HasQuads()) {
      material = model->material;
      quads = mesh.HasQuads();
      variant = &Use(*material, withShadows, quads);
    }
    glUniformMatrix4fv(variant->localToWorld, 1, GL_FALSE, &model->localToWorld[0][0]);
    // Set for each mesh, since Use isn't called between two meshes that share a material.
    if (quads) glUniform1f(variant->cellSize, mesh.CellSize());
    mesh.Draw();
  }
}

void ModelPass::FindVisible(std::span<const DrawList::Model> models, const View& view) {
  visible.clear();
  for (const DrawList::Model& model : models) {
    const Bounds& box = model.mesh->GetBounds();
    if (!MayBeSeen(box, view.worldToClip * model.localToWorld)) continue;
    // Measured to the far side, which puts the ground after what stands on it.
    const float radius = glm::length(model.localToWorld * Vec4(box.Size() * 0.5f, 0));
    // A flat ground of 100 by 100 centred 10 away has a radius of 70.7 and sorts at 80.7; a unit
    // crate at the same spot sorts at 10.9 and is drawn first.
    visible.push_back({&model, glm::distance(model.localToWorld * Vec4(box.Centre(), 1), view.eye) + radius});
  }
  std::ranges::sort(visible, {}, &Visible::distance);
}

const ModelPass::Variant& ModelPass::Use(const Material& material, bool withShadows, bool quads) {
  const bool hasCells = material.cellSize > 0;
  // A lit material with cells, drawn with shadows on a quad mesh, gets 2 + 1 + 4 = 7. An unlit one
  // skips the shadow bit.
  const Variant& variant =
      variants[(withShadows && material.lit ? kShadows : 0) + (hasCells ? kCells : 0) + (quads ? kQuads : 0)];
  variant.program.Use();

  const Vec4 uvTransform = UvTransformOf(material);
  glUniform4fv(variant.uvTransform, 1, &uvTransform.x);
  glUniform4f(variant.tint, material.tint.r, material.tint.g, material.tint.b, material.lit ? 1 : 0);
  // Set only with cells, which also keeps a cell size of zero out of the division.
  if (hasCells) glUniform1f(variant.cellsPerUnit, 1 / material.cellSize);
  textures.Of(material.mainTexture ? *material.mainTexture : white).Bind();
  return variant;
}

}  // namespace Engine::Render
