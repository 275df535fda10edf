/*
 * Turns loads and shows into dispatcher work, and their results into reports for the listener. For
 * a full-screen card, Load sets isLoaded, Show uses it up and OpenCard puts the card on the stage.
 * For a view, isWanted and isLoaded together decide whether it is seen, and RefreshView has to
 * follow a change to either. Reports are posted too, so the listener hears them in the order they
 * were made.
 */
#include "desktop/sdk/local_ad.h"

#include <utility>

namespace Desktop {
namespace {

/// What an impression pays, by format.
constexpr std::array kMicros{8'000, 15'000, 200, 600, 5'000};

}  // namespace

void LocalAd::Load(const std::string& newUnitId) {
  unitId = newUnitId;
  // A card that is waiting to open carries the number it was given. If Show made it 1 and this
  // makes the counter 2, OpenCard is told that the card is withdrawn.
  ++opening;
  context.dispatcher.Answer(context.script.Load(format), Weakly([](LocalAd& ad, bool filled) {
                              // The network is looked at when the answer arrives, not when the
                              // load was asked for.
                              if (!SdkContext::IsOnline())
                                return ad.Report(Kind::LoadFailed, 0, "No network");
                              if (!filled) return ad.Report(Kind::LoadFailed, 0, "No fill");
                              ad.isLoaded = true;
                              ad.Report(Kind::Loaded);
                              if (ad.IsView()) ad.RefreshView();
                            }));
}

void LocalAd::Show() {
  if (IsView()) {
    isWanted = true;
    RefreshView();
  } else if (const int show = ++shows; isLoaded.exchange(false)) {
    context.dispatcher.Answer(context.script.Open(format),
                              Weakly([card = ++opening, show](LocalAd& ad, bool canOpen) {
                                ad.OpenCard(canOpen, card != ad.opening, show);
                              }));
  } else {
    Report(Kind::OpenFailed, show, "Nothing is loaded");
  }
}

void LocalAd::OpenCard(bool canOpen, bool isWithdrawn, int show) {
  // A withdrawn card never reaches the stage and pays nothing, but the listener still gets a
  // matching Opened and Closed. If it can't open, it goes on to the usual failure below.
  if (canOpen && isWithdrawn) {
    Report(Kind::Opened, show);
    return Report(Kind::Closed, show);
  }
  const AdStage::Card card{
      .format = format,
      .rewardSeconds = format == Platform::AdFormat::Rewarded ? context.script.rewardSeconds : 0,
      .onClick = Weakly([show](LocalAd& ad) { ad.Report(Kind::Clicked, show); }),
      .onClose = Weakly([show](LocalAd& ad, bool rewardEarned) {
        // The reward goes first, so that the listener knows of it by the time it hears Closed.
        if (rewardEarned) ad.Report(Kind::RewardEarned, show);
        ad.Report(Kind::Closed, show);
      })};
  if (!canOpen || !context.stage.TryOpen(card)) return Report(Kind::OpenFailed, show, "It can't be shown");
  Report(Kind::Opened, show);
  ReportImpression(show);
}

void LocalAd::Hide() {
  isWanted = false;
  RefreshView();
}

void LocalAd::Unload() {
  isLoaded = false;
  Hide();
}

AdStage::View& LocalAd::GetView() {
  // Made on first use, so a Move before the first load already has a view to keep its spot.
  if (!view) {
    view = std::make_shared<AdStage::View>();
    view->format = format;
    view->onClick = Weakly([](LocalAd& ad) { ad.Report(Kind::Clicked); });
    context.stage.Add(view);
  }
  return *view;
}

void LocalAd::RefreshView() {
  GetView().isSeen = isWanted && isLoaded;
  // Later, so that a view that is shown and hidden within one frame earns nothing.
  context.dispatcher.Post(Weakly([](LocalAd& ad) {
    // Pays only on the change from unseen to seen. A new load for a view that is already seen
    // finds true before and after, and reports nothing.
    if (!std::exchange(ad.wasSeen, ad.view->isSeen) && ad.wasSeen) ad.ReportImpression();
  }));
}

void LocalAd::ReportImpression(int show) {
  Report(Kind::Impression, show);
  Report(Kind::Paid, show);
}

void LocalAd::Report(Kind kind, int show, const std::string& error) {
  // Filled in now rather than in the posted action, so a later Load can't put its unit id into
  // this report.
  const Platform::AdReport report{
      kind, format, unitId, error, "local", kind == Kind::Paid ? kMicros.at(size_t(format)) : 0, "USD", show};
  context.dispatcher.Post(Weakly([report](const LocalAd& ad) {
    // A copy, since the listener may replace itself.
    if (const Platform::AdListener current = ad.listener) current(report);
  }));
}

}  // namespace Desktop
