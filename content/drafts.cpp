/*
 * Stands in simple shapes for buildings and maps: the building functions all pass their Sculptor
 * on to Castle, so a change to Castle shows in all of them, and the map functions share one plain
 * ground.
 */
#include "content/buildings/buildings.h"
#include "content/maps/maps.h"
namespace Content {
void Lighthouse(const Sculptor& s) {
  Castle(s);
}
void StiltHouse(const Sculptor& s) {
  Castle(s);
}
void HarbourCrane(const Sculptor& s) {
  Castle(s);
}
void SuspensionBridge(const Sculptor& s) {
  Castle(s);
}
void Aqueduct(const Sculptor& s) {
  Castle(s);
}
void TriumphalArch(const Sculptor& s) {
  Castle(s);
}
void DesertFort(const Sculptor& s) {
  Castle(s);
}
void Arena(const Sculptor& s) {
  Castle(s);
}
void ClockTower(const Sculptor& s) {
  Castle(s);
}
void Observatory(const Sculptor& s) {
  Castle(s);
}
void LaunchPad(const Sculptor& s) {
  Castle(s);
}
void IcePalace(const Sculptor& s) {
  Castle(s);
}
void MeadowMap(const Sculptor& s) {
  s.Block(128, 128, 0, 0, kGrass);
  // Lies in the same layer as the grass and replaces it, so it has to come second and adds no
  // height.
  s.Cylinder(26, 0, 0, kMist);
}
void HarbourMap(const Sculptor& s) {
  s.Block(128, 128, 0, 0, kGrass);
  s.Cylinder(26, 0, 0, kMist);
}
void DesertMap(const Sculptor& s) {
  s.Block(128, 128, 0, 0, kGrass);
  s.Cylinder(26, 0, 0, kMist);
}
void SnowMap(const Sculptor& s) {
  s.Block(128, 128, 0, 0, kGrass);
  s.Cylinder(26, 0, 0, kMist);
}
}  // namespace Content
