/*
 * Paints the enabled overlays from the greatest depth to the least, so the least ends up on top;
 * equal depths keep their roster order.
 */
#include "engine/widgets/overlay.h"

#include <algorithm>

namespace Engine {

void Overlay::Collect(DrawList& list) {
  std::vector<Overlay*> overlays(Roster<Overlay>::All().begin(), Roster<Overlay>::All().end());
  std::ranges::stable_sort(overlays, std::greater(), &Overlay::Depth);
  const Painter painter(list);
  for (const Overlay* overlay : overlays) overlay->Paint(painter);
}

}  // namespace Engine
