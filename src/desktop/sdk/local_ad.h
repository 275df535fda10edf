#pragma once

#include <atomic>

#include "desktop/sdk/ad_stage.h"
#include "desktop/sdk/dispatcher.h"
#include "platform/device.h"
#include "platform/services.h"

namespace Desktop {

/// What every stand-in works with.
struct SdkContext {
  /// Requests that need the network fail without it, whatever the script says.
  static bool IsOnline() { return Platform::Get<Platform::Network>().IsReachable(); }

  SdkScript& script;
  Dispatcher& dispatcher;
  AdStage& stage;
};

/// One advertisement of either network, from its load to its close, as the script and the player decide.
/// Main thread only, but for IsLoaded.
class LocalAd : public std::enable_shared_from_this<LocalAd> {
 public:
  using Kind = Platform::AdReport::Kind;

  LocalAd(const SdkContext& context, Platform::AdFormat format) : context(context), format(format) {}

  /// It is called inside the dispatcher's step.
  void SetListener(Platform::AdListener newListener) { listener = std::move(newListener); }

  /// Also withdraws a card that is yet to open: should it open after all, it closes at once, unseen.
  void Load(const std::string& newUnitId);
  bool IsLoaded() const { return isLoaded; }

  /// Opens a full-screen card, or lets a view be seen as soon as it has loaded.
  void Show();

  // Views only
  void Hide();
  void Move(const AdStage::Spot& spot) { GetView().spot = spot; }
  void Unload();

 private:
  bool IsView() const { return format == Platform::AdFormat::Banner || format == Platform::AdFormat::Mrec; }
  AdStage::View& GetView();
  void RefreshView();
  void OpenCard(bool canOpen, bool isWithdrawn, int show);

  /// `show` is the number of the card it is about, or 0.
  void Report(Kind kind, int show = 0, const std::string& error = {});
  void ReportImpression(int show = 0);

  /// A callback that passes its arguments to a method, unless the advertisement has been destroyed.
  template <class Method>
  auto Weakly(Method method) {
    return [weak = weak_from_this(), method](auto... arguments) {
      if (const auto self = weak.lock()) std::invoke(method, *self, arguments...);
    };
  }

  SdkContext context;
  Platform::AdFormat format;
  std::string unitId;
  Platform::AdListener listener;
  std::atomic<bool> isLoaded = false;
  int opening = 0;  ///< Counts the cards sent to open, and the loads that withdraw them.
  int shows = 0;    ///< Counts the cards asked for, which number their reports.
  bool isWanted = false;
  bool wasSeen = false;
  std::shared_ptr<AdStage::View> view;
};

}  // namespace Desktop
