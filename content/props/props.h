#pragma once

#include "content/voxels/sculptor.h"

/// Guns and the rocket point along +y. A gun's front-most cells are its muzzle.
namespace Content {

void LightMachineGun(const Sculptor& s);
void DrumMachineGun(const Sculptor& s);
void TwinMachineGun(const Sculptor& s);
void RotaryMachineGun(const Sculptor& s);

void TubeLauncher(const Sculptor& s);
void SharkLauncher(const Sculptor& s);
void TwinLauncher(const Sculptor& s);
void QuadLauncher(const Sculptor& s);

void Rocket(const Sculptor& s);
void GiftBox(const Sculptor& s);

}  // namespace Content
