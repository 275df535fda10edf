#pragma once

#include "content/voxels/sculptor.h"

/// Each paints a ground sheet on z = 0 and stands its scenery on it. So that nothing hides the building, a
/// map is flat within 26 cells of its middle, at most 4 high within 45 and at most 12 high within 105. The
/// sheet's rim is one colour, which the game carries on to the horizon.
namespace Content {

void MeadowMap(const Sculptor& s);
void HarbourMap(const Sculptor& s);
void DesertMap(const Sculptor& s);
void SnowMap(const Sculptor& s);

}  // namespace Content
