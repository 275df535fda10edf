#pragma once

#include "core/interfaces/feedback.h"
#include "core/prelude.h"
#include "engine/widgets/button.h"

namespace Brokkel::Runtime::UI {

/// Base of the game's buttons. Its object needs a Button.
class ButtonAbstract : public Component {
 protected:
  ButtonAbstract() = default;

  /// An override must call this one.
  void OnCreate() override;

  /// Plays the click's sound and its haptic. An override decides whether and when to call it.
  virtual void OnClick();

  Ref<Button> button;
  Ref<ISoundHandler> soundHandler;
  Ref<IVibrationHandler> vibrationHandler;
};

}  // namespace Brokkel::Runtime::UI
