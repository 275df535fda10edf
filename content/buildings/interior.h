#pragma once

#include "content/voxels/grid.h"

namespace Content {

/// What a building is like under its skin.
struct Interior {
  Colour core = kBrick;    ///< Inside the walls: what a fresh hole shows.
  Colour lining = kCream;  ///< The rooms' walls and floors.
  int wall = 3;            ///< Cells of wall left around the rooms, at least.
  int grain = 1;  ///< Rooms are cut in cubes this big. Coarser ones leave more voxels but fewer faces.
};

/// Hollows storeys of rooms out of a solidly sculpted building, and recolours all that can't be seen from
/// outside.
void Furnish(Grid& building, const Interior& interior);

}  // namespace Content
