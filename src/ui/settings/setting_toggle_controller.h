#pragma once

#include "core/interfaces/feedback.h"
#include "engine/timing/tween.h"
#include "engine/widgets/widget_rect.h"

namespace Brokkel::Runtime::UI {

/// Base of an on/off switch whose handle slides. It is built in the on position.
class SettingToggleController : public Component {
 public:
  struct Parts {
    Ref<WidgetRect> handleRect;  ///< Off is the mirror image of its anchored x.
    Ref<SceneObject> handleOffState;
    Ref<SceneObject> offState;
  };

  explicit SettingToggleController(Parts parts) : parts(parts) {}

  virtual bool Value() const { return m_Value; }
  virtual void SetValue(bool value);

  /// Flips it, unless it is still sliding from the last click.
  virtual void OnClick();

 protected:
  void OnFirstFrame() override;

  Ref<ISoundHandler> soundHandler;

 private:
  static constexpr float timeAnim = 0.3f;  ///< Seconds of real time.

  Parts parts;
  float handlePosition = 0;
  bool isAnimating = false;
  bool m_Value = true;
};

}  // namespace Brokkel::Runtime::UI
