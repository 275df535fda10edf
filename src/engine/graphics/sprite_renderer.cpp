/*
 * Builds one quad around the object's position from two axes that the facing picks.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void SpriteRenderer::Draw(const Camera& camera, DrawList& list) const {
  if (settings.tint.a <= 0) return;

  const Mat4& toWorld = Object().LocalToWorld();
  // The matrix columns carry the object's scale as their length, so a sprite that faces the camera
  // takes its directions from the camera but keeps that scale.
  Vec3 right = toWorld[0];
  Vec3 up = toWorld[settings.facing == Facing::Up ? 2 : 1];
  if (settings.facing == Facing::Camera) {
    right = camera.Object().Right() * glm::length(right);
    up = camera.Object().Up() * glm::length(up);
  }

  const auto corner = [&](Vec2 uv) {
    // With a size of 2, uv (0, 0) lands at offset (-1, -1) and uv (1, 1) at (1, 1).
    const Vec2 offset = (uv - 0.5f) * settings.size;
    return DrawList::SpriteVertex{Object().Position() + right * offset.x + up * offset.y, uv,
                                  settings.tint.ToBytes()};
  };
  list.AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, settings.texture.get(),
               settings.blend);
}

}  // namespace Engine
