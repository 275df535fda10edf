#include "framework/audio/vibration_handler.h"

#include "engine/storage/store.h"
#include "platform/device.h"

namespace Brokkel::Managers {
namespace {

constexpr const char* kSaveKey = "VibrationState_SaveKey";

}  // namespace

VibrationHandler::VibrationHandler() {
  SetVibrateOn(SaveStore().LoadBool(kSaveKey, true));
}

void VibrationHandler::SetVibrateOn(bool on) {
  vibrateOn = on;
  SaveStore().SaveBool(kSaveKey, on);
}

void VibrationHandler::TransientHaptic(float intensity, float sharpness) {
  if (vibrateOn) Platform::Get<Platform::Haptics>().Pulse(intensity, sharpness);
}

void VibrationHandler::Haptic(HapticType type) {
  if (vibrateOn) Platform::Get<Platform::Haptics>().Play(type);
}

}  // namespace Brokkel::Managers
