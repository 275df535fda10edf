#include "engine/render/model_pass.h"

#include <algorithm>

namespace Engine::Render {
namespace {

/// The scale and the offset of the texture coordinates.
Vec4 UvTransformOf(const Material& material) {
  const auto point = material.vectors.find(PropertyId("_UV"));
  return point != material.vectors.end() ? Vec4(0, 0, point->second.x, point->second.y) : Vec4(1, 1, 0, 0);
}

}  // namespace

ModelPass::Variant::Variant(const std::filesystem::path& shaders, bool shadows, bool cells)
    : program(shaders / "model",
              std::string(shadows ? "#define SHADOWS\n" : "") + (cells ? "#define CELLS\n" : "")) {}

ModelPass::ModelPass(const std::filesystem::path& shaders, DeviceMeshes& meshes, DeviceTextures& textures)
    : meshes(meshes),
      textures(textures),
      variants{
          {{shaders, false, false}, {shaders, false, true}, {shaders, true, false}, {shaders, true, true}}} {
  white.EditPixels()[0] = kWhite.ToBytes();
}

void ModelPass::Draw(std::span<const DrawList::Model> models, const View& view, bool withShadows) {
  FindVisible(models, view);
  const Material* material = nullptr;
  const Variant* variant = nullptr;
  for (const auto& [model, distance] : visible) {
    if (variant == nullptr || material != model->material) {
      material = model->material;
      variant = &Use(*material, withShadows);
    }
    glUniformMatrix4fv(variant->localToWorld, 1, GL_FALSE, &model->localToWorld[0][0]);
    meshes.Of(*model->mesh).Draw();
  }
}

void ModelPass::FindVisible(std::span<const DrawList::Model> models, const View& view) {
  visible.clear();
  for (const DrawList::Model& model : models) {
    const Bounds& box = model.mesh->GetBounds();
    if (!MayBeSeen(box, view.worldToClip * model.localToWorld)) continue;
    // Measured to the far side, which puts the ground after what stands on it.
    const float radius = glm::length(model.localToWorld * Vec4(box.Size() * 0.5f, 0));
    visible.push_back({&model, glm::distance(model.localToWorld * Vec4(box.Centre(), 1), view.eye) + radius});
  }
  std::ranges::sort(visible, {}, &Visible::distance);
}

const ModelPass::Variant& ModelPass::Use(const Material& material, bool withShadows) {
  const bool hasCells = material.cellSize > 0;
  const Variant& variant = variants[(withShadows && material.lit ? 2 : 0) + (hasCells ? 1 : 0)];
  variant.program.Use();

  const Vec4 uvTransform = UvTransformOf(material);
  glUniform4fv(variant.uvTransform, 1, &uvTransform.x);
  glUniform4f(variant.tint, material.tint.r, material.tint.g, material.tint.b, material.lit ? 1 : 0);
  if (hasCells) glUniform1f(variant.cellsPerUnit, 1 / material.cellSize);
  textures.Of(material.mainTexture ? *material.mainTexture : white).Bind();
  return variant;
}

}  // namespace Engine::Render
