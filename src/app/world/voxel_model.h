#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::App {

/// A .vox file as one mesh, for things that can't be shot to pieces.
struct VoxelModel {
  /// From the asset folder. Safe on the loading thread.
  static std::shared_ptr<const VoxelModel> Load(const std::string& voxFile);

  /// Adds it to `parent`, scaled, with the middle of its bounds on the origin.
  SceneObject& AddCentred(SceneObject& parent, float scale) const;

  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Material> material;
};

}  // namespace Brokkel::App
