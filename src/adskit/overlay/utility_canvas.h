#pragma once

#include "adskit/prelude.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace TellurinSDK::Ads::Runtime::Utils {

/// The kit's own canvas, over every screen of the game.
class UtilityCanvas final : public Component {
 public:
  struct Parts {
    Template adNotReadyTextPrefab;  ///< With a FloatingAndFadeOutText on its root.
    Ref<SceneObject> loadingAdPopup;
    Ref<SceneObject> blackScreen;
    Ref<SceneObject> mrecHideable;  ///< The close button of the hideable rectangle. Optional.
  };

  explicit UtilityCanvas(Parts parts) : parts(std::move(parts)) {}

  void DisplayAdLoadingPopup(bool isDisplay) const { parts.loadingAdPopup->SetActive(isDisplay); }
  void NotifyAdNotReady() const;
  void ShowBlackScreen(bool /*isShow*/) {}

  void ShowMrecHideable(bool isShow) const;
  /// Swaps the rectangle for the banner.
  static void MrecHideClick();

 private:
  Parts parts;
};

}  // namespace TellurinSDK::Ads::Runtime::Utils
