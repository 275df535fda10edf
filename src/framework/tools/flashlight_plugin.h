#pragma once

#include <string>

#include "core/data/app_settings.h"
#include "engine/scene/component.h"
#include "platform/device.h"

namespace Brokkel {

/// Switches the phone's torch, through the Android class that the settings name.
class FlashlightPlugin final : public Component {
 public:
  void TurnOn() const { CallPlugin("on"); }
  void TurnOff() const { CallPlugin("off"); }

 private:
  static void CallPlugin(const std::string& method) {
    Platform::Get<Platform::AndroidInterop>().CallStaticWithActivity(AppSettings::Get().torchPluginClass,
                                                                     method);
  }
};

}  // namespace Brokkel
