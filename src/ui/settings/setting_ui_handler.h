#pragma once

#include "core/interfaces/feedback.h"
#include "engine/widgets/button.h"
#include "ui/common/popup_scale.h"
#include "ui/common/ui_handler.h"
#include "ui/rating/rate_popup_controller.h"

namespace Brokkel::Runtime::UI {

/// The settings window. While it is open, the medium rectangle takes the banner's place. Needs a PopupScale
/// among its children.
class SettingUIHandler final : public UIHandler {
 public:
  struct Parts {
    Ref<Button> closeBtn;
    Ref<Button> rateusBtn;
  };

  explicit SettingUIHandler(Parts parts) : parts(parts) {}

  void TurnOn() override;
  void TurnOff() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void CloseBtnClick();
  void RateUsBtnClick() const;

  Parts parts;
  Ref<PopupScale> popupScale;
  Ref<ISoundHandler> soundHandler;
  Ref<RatePopupController> ratePopupController;
};

}  // namespace Brokkel::Runtime::UI
