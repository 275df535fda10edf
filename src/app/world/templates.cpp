/*
 * Returns templates whose build step adds nothing to the root. The building and gun take the given
 * file string as their name, and the others a fixed word.
 */
#include "app/world/templates.h"

namespace Brokkel::App {

Template BuildingTemplate(const std::string& voxFile) {
  return {voxFile, [](SceneObject&) {}};
}

Template MapTemplate(const DataNode&) {
  return {"Map", [](SceneObject&) {}};
}

Template GunTemplate(const std::string& voxFile) {
  return {voxFile, [](SceneObject&) {}};
}

Template BulletTemplate(GunType) {
  return {"Bullet", [](SceneObject&) {}};
}

Template MuzzleTemplate(GunType) {
  return {"Muzzle", [](SceneObject&) {}};
}

}  // namespace Brokkel::App
