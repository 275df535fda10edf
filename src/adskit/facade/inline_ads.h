#pragma once

#include <vector>

#include "adskit/facade/ad_context.h"
#include "engine/timing/routine.h"

namespace TellurinSDK::Ads::Runtime {

/// The banner and the medium rectangle, which share the screen with the game. The rectangle's states are
/// stacked, so a screen that closes can put back what the one under it had. It needs started back ends, and
/// AdManager documents the operations.
class InlineAds : public Tracked {
 public:
  using MainPreset = Platform::MainAdNetwork::Preset;
  using SecondPreset = Platform::SecondAdNetwork::Preset;

  struct MrecData {
    bool isShow = false;
    Int2 dpiPos{0};  ///< Its top-left corner, in dp from the top left of the screen.
  };

  explicit InlineAds(AdContext& context);

  /// From now on a click on the back end's views counts as a full-screen advertisement.
  void Follow(AdService& service);

  void ShowNormalBanner();
  void HideNormalBanner();
  bool BannerIsShow() const { return _bannerIsShow; }

  void ShowBottomMrec(bool isHideable);
  void ShowMrec(Vec2 screenPos);
  void ShowMrec(MainPreset position);
  void ShowMrec(SecondPreset adPosition);
  void HideMrec();
  void UndoMrecState();
  void ResetMrec();
  bool IsMrecShowing() const { return currentMrecData.isShow; }

 private:
  bool CanShowMrec() const { return context.remote.mrecs_ad_on; }
  void Push(MrecData state) { mrecDataStack.push_back(std::exchange(currentMrecData, state)); }
  Routine ShowHideableBottomMrec_IE();
  void FollowResize();

  AdContext& context;
  ApplovinControllerTellurin& mainNetwork;

  bool _bannerIsShow = false;
  MrecData currentMrecData;
  std::vector<MrecData> mrecDataStack;
  RoutineHandle hideableBottomMrecCor;
  int screenHeightDp;  ///< That the recorded positions are for.
};

}  // namespace TellurinSDK::Ads::Runtime
