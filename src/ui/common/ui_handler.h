#pragma once

#include "core/prelude.h"
#include "engine/timing/tween.h"
#include "engine/widgets/alpha_group.h"

namespace Brokkel::Runtime::UI {

/// Base of a window that fades in and out, in real time. Its object needs an AlphaGroup. A new fade takes the
/// place of the running one.
class UIHandler : public Component {
 public:
  struct Settings {
    float fadeInDur = 0.3f;   ///< Seconds.
    float fadeOutDur = 0.3f;  ///< Seconds.
  };

  /// Activates the window and fades it in.
  virtual void TurnOn();

  /// Fades the window out and then deactivates it. Until then it still catches the pointer.
  virtual void TurnOff();

 protected:
  UIHandler() = default;
  explicit UIHandler(Settings settings) : settings(settings) {}

  AlphaGroup& CanvasGroup();

  /// From TurnOff until the fade ends or the window is turned on again.
  bool IsClosing() const { return fadeOut.IsPlaying(); }

 private:
  void StopFading();

  Settings settings;
  Ref<AlphaGroup> canvasGroup;
  Tween fadeIn;
  Tween fadeOut;
};

}  // namespace Brokkel::Runtime::UI
