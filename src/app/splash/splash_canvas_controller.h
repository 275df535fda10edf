#pragma once

#include "core/prelude.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Brokkel {

/// Holds the main scene back while the kit starts, the remote configuration arrives and the app-open
/// advertisement loads, all within one budget of time. Each stage lets the loading bar go further.
class SplashCanvasController final : public Component {
 public:
  struct Settings {
    float loadingFakeSpeed = 0.5f;  ///< Shares of the bar a second of game time.
  };

  struct Parts {
    Ref<Image> imgLoadingFill;
    Ref<WidgetRect> iconRect;  ///< Rides along the bar, anchored at its left end. Optional.
    Ref<Label> percent;
  };

  SplashCanvasController(Parts parts, Settings settings) : parts(parts), settings(settings) {}

  void SetMaxProgress(float value) { maxProgress = value; }

 private:
  void OnFirstFrame() override { Start(InitializeGame()); }

  Routine InitializeGame();
  /// Until `isReady` holds or the stages together have waited `limit` seconds.
  Routine WaitFor(bool (*isReady)(), float limit);
  Routine StartLoading();
  void ShowProgress(float fillWidth) const;

  Parts parts;
  Settings settings;
  bool isCanvasLoadDone = false;  ///< The bar is full.
  Event<> onCanvasLoadDone;
  float currentProgress = 0;
  float maxProgress = 0;
  float waitForAdsCounter = 0;
};

}  // namespace Brokkel
