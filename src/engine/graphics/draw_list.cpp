/*
 * Gathers quads into batches that share a texture and a blend.
 */
#include "engine/graphics/draw_list.h"

namespace Engine {

void DrawList::AddQuad(const Quad& quad, const Texture* texture, Blend blend) {
  auto* last = layered.empty() ? nullptr : std::get_if<SpriteBatch>(&layered.back());
  // Only the last entry may be joined, since layered entries are drawn in order.
  if (last != nullptr && last->texture == texture && last->blend == blend) {
    ++last->count;
  } else {
    // Read before the push below, quads.size() is the new quad's index.
    layered.emplace_back(SpriteBatch{texture, blend, quads.size(), 1});
  }
  quads.push_back(quad);
}

void DrawList::Clear() {
  solids.clear();
  cubes.clear();
  layered.clear();
  quads.clear();
}

}  // namespace Engine
