#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigid_body.h"

namespace VOX {

/// One voxel of debris as a real rigid body.
class VoxelFragment final : public Component {
 public:
  static constexpr uint32_t UV = PropertyId("_UV");

  struct Parts {
    Ref<MeshRenderer> meshRenderer;
    Ref<RigidBody> rb;
  };

  explicit VoxelFragment(Parts parts) : parts(parts) {}

  RigidBody& Body() const { return *parts.rb; }

  Vec3 Position() const { return Object().Position(); }
  void SetPosition(Vec3 position) { Object().SetPosition(position); }

  /// Pushes it, and turns it with the same vector as a torque.
  void AddForce(Vec3 force);

  /// Colours it from one point of a texture. Other fragments keep their colours.
  void SetTexture(std::shared_ptr<const Texture> texture, Vec2 uv);

  /// Seconds that it may stay out.
  float LifeTime() const { return lifeTime; }

  /// Starts a new outing, with a new lifetime.
  void ResetActiveCounter();

  float activeCounter = 0;  ///< Seconds that it has been out.

 private:
  Parts parts;
  float lifeTime = 5;
};

}  // namespace VOX
