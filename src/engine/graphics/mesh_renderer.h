/*
 * Adds one solid model to a draw list when it has a mesh, a material and something in the mesh to
 * draw, and otherwise nothing.
 */
#pragma once

#include <memory>

#include "engine/graphics/visual.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Draws a mesh at its object's pose.
class MeshRenderer final : public Visual {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
  void SetMesh(std::shared_ptr<const Mesh> newMesh) { mesh = std::move(newMesh); }

  const std::shared_ptr<const Material>& GetMaterial() const { return material; }
  void SetMaterial(std::shared_ptr<const Material> newMaterial) { material = std::move(newMaterial); }

  // The null checks come first, since IsEmpty is called through the mesh.
  bool HasSomethingToDraw() const { return mesh && material && !mesh->IsEmpty(); }
  // Built from bare pointers, which keep nothing alive: the mesh and material must outlast the
  // model's use, even if a setter replaces them meanwhile.
  DrawList::Model AsModel() const { return {mesh.get(), material.get(), Object().LocalToWorld()}; }

  void Draw(const Camera&, DrawList& list) const override {
    if (HasSomethingToDraw()) list.solids.push_back(AsModel());
  }

 private:
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Material> material;
};

}  // namespace Engine
