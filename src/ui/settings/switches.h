/*
 * Makes the music, sound and vibration switches from one template, given a service and the getter
 * and setter of one property. At the first frame a switch takes on the service's state; after that
 * each SetValue both slides the handle and writes to the service.
 */
#pragma once

#include "framework/services/service_container.h"
#include "ui/settings/setting_toggle_controller.h"

namespace Brokkel::Runtime::UI {

/// A switch for one property of a global service.
template <class Handler, bool (Handler::*IsOn)() const, void (Handler::*SetOn)(bool)>
class ServiceSwitch final : public SettingToggleController {
 public:
  using SettingToggleController::SettingToggleController;

  void SetValue(bool value) override {
    SettingToggleController::SetValue(value);
    ((*handler).*SetOn)(value);
  }

 private:
  void OnFirstFrame() override {
    // Must come first, as it records the handle position that the SetValue below slides to or
    // mirrors.
    SettingToggleController::OnFirstFrame();
    handler = ServiceContainer::Global().Get<Handler>();
    // Brings a switch built as on to the service's real state. The value just read is also written
    // back.
    SetValue(((*handler).*IsOn)());
  }

  // Filled at the first frame. SetValue dereferences it, so it mustn't be called earlier.
  Ref<Handler> handler;
};

using MusicController = ServiceSwitch<IMusicHandler, &IMusicHandler::MusicOn, &IMusicHandler::SetMusicOn>;
using SoundController = ServiceSwitch<ISoundHandler, &ISoundHandler::SoundOn, &ISoundHandler::SetSoundOn>;
using VibrateController =
    ServiceSwitch<IVibrationHandler, &IVibrationHandler::VibrateOn, &IVibrationHandler::SetVibrateOn>;

}  // namespace Brokkel::Runtime::UI
