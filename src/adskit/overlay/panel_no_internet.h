#pragma once

#include "adskit/prelude.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/button.h"

namespace TellurinSDK::Ads::Runtime {

/// Covers the game for as long as the device has no network, and keeps the rectangle off itself meanwhile.
class PanelNoInternet final : public Component {
 public:
  struct Parts {
    Ref<SceneObject> content;
    Ref<Button> btnOk;
  };

  explicit PanelNoInternet(Parts parts) : parts(parts) {}

  void OnShow();
  void OnHide();
  /// Opens the device's Wi-Fi settings.
  static void OnBtnOkClicked();

 private:
  void OnCreate() override { parts.btnOk->OnClick.Subscribe(*this, OnBtnOkClicked); }
  void OnUpdate() override;

  Routine WaitHideMrec_IE() const;

  Parts parts;
  bool _isShow = false;
  RoutineHandle hideMrecCor;
};

}  // namespace TellurinSDK::Ads::Runtime
