#pragma once

#include "ui/common/popup_scale.h"
#include "ui/common/ui_handler.h"
#include "ui/rating/rate_feedback.h"

namespace Brokkel::Runtime::UI {

/// Asks for a rating, and takes one answer an opening. A good rating leads to the store and a poor one to the
/// feedback panel. Whoever has twice put it off or rated poorly is not asked again.
///
/// Needs a PopupScale and the RateItems among its children.
class RatePopupController final : public UIHandler {
 public:
  explicit RatePopupController(Ref<RateFeedback> rateFeedback) : rateFeedback(rateFeedback) {}

  void ShowRate() { TurnOn(); }
  void TurnOff() override;

  /// Submits the stars. Without any, nothing happens.
  void Rate();
  void LasterBtn();
  void NeverBtn();

  Ref<RateFeedback> GetRateFeedback() const { return rateFeedback; }

 private:
  static constexpr int MINIMUM_RATE_SUBMIT = 4;
  static constexpr const char* disadvantageKey = "Rated disadvantage";

  void OnCreate() override;

  static void NoteReluctance();

  Ref<RateFeedback> rateFeedback;
  Ref<PopupScale> popupScale;
  int currentRate = -1;  ///< Stars.
};

}  // namespace Brokkel::Runtime::UI
