#pragma once

#include "core/prelude.h"
#include "engine/base/math.h"

namespace Game::Utilities {

enum class ENUM_Device_Type { Tablet, Phone };

namespace DeviceTypeChecker {

float DeviceDiagonalSizeInInches();
/// A tablet is large, and less than twice as long as it is wide.
ENUM_Device_Type GetDeviceType();

}  // namespace DeviceTypeChecker

/// Between pixels and dp. No axis is turned.
namespace ScreenUtility {

float ScreenToDPI(float p);
Vec2 ScreenToDPI(Vec2 screenPos);
float DPIToScreen(float p);
Vec2 DPIToScreen(Vec2 p);

/// Of a banner as wide as the screen, in dp.
Vec2 GetBannerSize();

}  // namespace ScreenUtility
}  // namespace Game::Utilities
