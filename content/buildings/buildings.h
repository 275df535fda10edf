#pragma once

#include "content/voxels/sculptor.h"

/// Each sculpts one building as a solid, standing on z = 0 and facing -y.
namespace Content {

void Hut(const Sculptor& s);
void WaterTower(const Sculptor& s);
void Windmill(const Sculptor& s);
void Castle(const Sculptor& s);

void Lighthouse(const Sculptor& s);
void StiltHouse(const Sculptor& s);
void HarbourCrane(const Sculptor& s);
void SuspensionBridge(const Sculptor& s);

void Aqueduct(const Sculptor& s);
void TriumphalArch(const Sculptor& s);
void DesertFort(const Sculptor& s);
void Arena(const Sculptor& s);

void ClockTower(const Sculptor& s);
void Observatory(const Sculptor& s);
void LaunchPad(const Sculptor& s);
void IcePalace(const Sculptor& s);

}  // namespace Content
