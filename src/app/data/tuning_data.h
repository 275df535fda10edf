#pragma once

#include "core/enums.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/level/gift_box.h"

namespace Brokkel::App {

/// What a gun's bullets do, from guns/bullets.json.
struct BulletTuning {
  float speed = 60;         ///< Units a second.
  float shakeForce = 0.5f;  ///< Of the camera's shake at a hit.
};

/// The tuning of the bullets, the in-level camera and the gift box, from assets/. Each file is read once; a
/// bad value throws a DataError that names the file, the field and what was expected.
BulletTuning BulletTuningOf(GunType type);
Runtime::CameraController::Settings CameraTuning();
Runtime::GiftBox::Settings GiftBoxTuning();

}  // namespace Brokkel::App
