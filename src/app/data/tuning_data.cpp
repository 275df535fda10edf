/*
 * Reads the tuning of bullets, camera and gift box from three JSON files and hands it out by
 * value. Each public function passes Resources::Load a file name and the reader that builds the
 * settings from it. The readers give every number a least value, and nearly all a most as well, so
 * that a bad one is caught on reading and not in play.
 */
#include "app/data/tuning_data.h"

#include <map>

#include "engine/resources/data_node.h"
#include "engine/resources/resources.h"

namespace Brokkel::App {
namespace {

using Runtime::CameraController;
using Runtime::GiftBox;

// A wide upper bound for values that have no natural limit of their own.
constexpr float kMost = 1e6f;

/// Written [least, most].
Vec2 ReadRange(const DataNode& node, float least, float most) {
  const std::vector<DataNode> ends = node.Items();
  // The count is checked before the ends are indexed, so a list of one or three numbers fails
  // here.
  if (ends.size() != 2) node.Fail("[least, most]");
  const Vec2 range{ends[0].Float(least, most), ends[1].Float(least, most)};
  // Equal ends pass: [5, 5] pins the value to 5, while [6, 5] fails.
  if (range.x > range.y) node.Fail("a least that is no more than the most");
  return range;
}

using BulletTunings = std::map<GunType, BulletTuning>;

std::shared_ptr<BulletTunings> ReadBullets(const std::string& name) {
  const DataNode file = DataNode::Load(Resources::PathOf(name));
  auto tunings = std::make_shared<BulletTunings>();
  // Goes through every name, so a type that the file leaves out is still looked up and can't be
  // missed unnoticed.
  for (size_t i = 0; i < kGunTypeNames.size(); ++i) {
    const DataNode gun = file[std::string(kGunTypeNames[i])];
    (*tunings)[GunType(i)] = {.speed = gun["speed"].Float(0.1f, kMost),
                              .shakeForce = gun["shakeForce"].Float(0, 100)};
  }
  return tunings;
}

std::shared_ptr<CameraController::Settings> ReadCamera(const std::string& name) {
  const DataNode file = DataNode::Load(Resources::PathOf(name));
  // The field of view stays within 1 to 179, as a perspective angle must lie between 0 and 180
  // degrees.
  return std::make_shared<CameraController::Settings>(
      CameraController::Settings{.heightRange = ReadRange(file["heightRange"], -kMost, kMost),
                                 .distanceRange = ReadRange(file["distanceRange"], 0, kMost),
                                 .fieldOfViewRange = ReadRange(file["fieldOfViewRange"], 1, 179),
                                 .rotateSpeed = file["rotateSpeed"].Float(0, kMost),
                                 .verticalSpeed = file["verticalSpeed"].Float(0, kMost),
                                 .zoomSpeed = file["zoomSpeed"].Float(0, kMost),
                                 .autoRotateSpeed = file["autoRotateSpeed"].Float(0, kMost),
                                 .holdRotateSpeed = file["holdRotateSpeed"].Float(0, kMost),
                                 .changeRotateSpeedScale = file["changeRotateSpeedScale"].Float(0, kMost),
                                 .shortestSwipe = file["shortestSwipe"].Float(0, kMost),
                                 .shortestPinch = file["shortestPinch"].Float(0, kMost)});
}

std::shared_ptr<GiftBox::Settings> ReadGiftBox(const std::string& name) {
  const DataNode file = DataNode::Load(Resources::PathOf(name));
  return std::make_shared<GiftBox::Settings>(
      GiftBox::Settings{.healthCondition = file["healthCondition"].Float(0, 1),
                        .timeCondition = file["timeCondition"].Float(0, kMost),
                        .speed = file["speed"].Float(0.001f, kMost),
                        .startLevel = file["startLevel"].Int(1)});
}

}  // namespace

BulletTuning BulletTuningOf(GunType type) {
  // ReadBullets fills in an entry for each name in kGunTypeNames, and at() relies on that: it
  // throws for a type without one.
  return Resources::Load<BulletTunings>("guns/bullets.json", ReadBullets)->at(type);
}

CameraController::Settings CameraTuning() {
  // Returns a copy, so a caller that changes its settings leaves the loaded ones as they were.
  return *Resources::Load<CameraController::Settings>("camera.json", ReadCamera);
}

GiftBox::Settings GiftBoxTuning() {
  return *Resources::Load<GiftBox::Settings>("gift_box.json", ReadGiftBox);
}

}  // namespace Brokkel::App
