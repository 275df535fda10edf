/*
 * Records where the object was at each late update and draws the record as a strip of quads, one
 * between each two neighbouring points.
 */
#include "engine/graphics/trail_renderer.h"

#include <algorithm>
#include <array>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/timing/time.h"

namespace Engine {

void TrailRenderer::Draw(const Camera& camera, DrawList& list) const {
  if (points.size() < 2) return;
  const Vec3 along = points.back().position - points.front().position;

  const auto edgeAt = [&](const Point& point) {
    // Capped at 1, as the point kept past its time can be older than the trail. At 0.2 seconds, a
    // point 0.1 old has age 0.5, and widths of 0.2 and 0 give it 0.1.
    const float age = std::min(float(Time::Now() - point.time) / settings.seconds, 1.0f);
    // At right angles to both the trail and the line of sight, which turns the ribbon's flat side
    // to the camera.
    const Vec3 across = NormalizeOrZero(glm::cross(along, point.position - camera.Object().Position()));
    const Vec3 half = across * (glm::mix(settings.headWidth, settings.tailWidth, age) / 2);
    const Color32 color = Mix(settings.headColor, settings.tailColor, age).ToBytes();
    return std::array<DrawList::SpriteVertex, 2>{
        {{point.position - half, {0.5f, 0}, color}, {point.position + half, {0.5f, 1}, color}}};
  };
  for (size_t i = 1; i < points.size(); ++i) {
    const auto older = edgeAt(points[i - 1]);
    const auto newer = edgeAt(points[i]);
    list.AddQuad({older[0], older[1], newer[1], newer[0]}, settings.texture.get(), settings.blend);
  }
}

void TrailRenderer::OnLateUpdate() {
  // While time stands still nothing is added, since points of the same time would pile up without
  // expiring.
  if (!points.empty() && points.back().time == Time::Now()) return;
  points.push_back({Object().Position(), Time::Now()});
  // One expired point stays, for the ribbon to taper to.
  while (points.size() > 2 && Time::Now() - points[1].time >= settings.seconds) points.erase(points.begin());
}

}  // namespace Engine
