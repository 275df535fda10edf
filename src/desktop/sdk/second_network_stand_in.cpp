/*
 * Answers an advertising network's calls with LocalAd objects made in the game's own process. A
 * full-screen load keeps its ad in `loading` under a ticket until the ad reports, then passes it
 * to the caller inside a Handle. A view gets its Handle at once, already placed and visible.
 * Initialize answers through the context's dispatcher instead, with the outcome that the
 * dispatcher gives it.
 */
#include "desktop/sdk/second_network_stand_in.h"

namespace Desktop {
namespace {

using Platform::SecondAdNetwork;

AdStage::Spot SpotOf(const SecondAdNetwork::Place& place) {
  // Indexed by the value of Preset, so the rows must keep that enum's order. An explicit corner
  // skips the table and becomes an offset from the anchor {0, 0}.
  constexpr Engine::Vec2 kAnchorOfPreset[] = {{0.5f, 0}, {0.5f, 1}, {0, 0},      {1, 0},
                                              {0, 1},    {1, 1},    {0.5f, 0.5f}};
  if (const auto* corner = std::get_if<Engine::Int2>(&place)) return {{0, 0}, *corner};
  return {kAnchorOfPreset[size_t(std::get<SecondAdNetwork::Preset>(place))]};
}

/// The game's hold on an advertisement of any format.
class Handle final : public SecondAdNetwork::Ad, public SecondAdNetwork::View {
 public:
  explicit Handle(std::shared_ptr<LocalAd> ad, std::string unitId = {})
      : ad(std::move(ad)), unitId(std::move(unitId)) {}

  void SetListener(Platform::AdListener listener) override { ad->SetListener(std::move(listener)); }

  std::string Response() const override { return "served locally"; }
  bool CanShow() const override { return ad->IsLoaded(); }
  void Show() override { ad->Show(); }

  void Load(const SecondAdNetwork::Extras&) override { ad->Load(unitId); }
  void SetVisible(bool isVisible) override { isVisible ? ad->Show() : ad->Hide(); }
  void Move(SecondAdNetwork::Place place) override { ad->Move(SpotOf(place)); }

 private:
  std::shared_ptr<LocalAd> ad;
  std::string unitId;
};

}  // namespace

void SecondNetworkStandIn::Initialize(std::function<void(const AdapterStates&)> done) {
  context.dispatcher.Answer(context.script.secondStart, [this, done = std::move(done)](bool succeeded) {
    context.dispatcher.CallBack([done, succeeded] { done({{"local", succeeded}}); });
  });
}

void SecondNetworkStandIn::Load(Platform::AdFormat format, const std::string& unitId, LoadCallback done) {
  const int ticket = ++loadCount;
  LocalAd& ad = *(loading[ticket] = std::make_shared<LocalAd>(context, format));
  ad.SetListener([this, ticket, done = std::move(done)](const Platform::AdReport& report) {
    // Takes the ad out of the map but keeps it alive for the rest of the call.
    const std::shared_ptr<LocalAd> answered = loading.extract(ticket).mapped();
    // Later reports must not come back here: the ticket is gone, and `mapped()` needs a node that
    // holds something.
    answered->SetListener({});
    done(answered->IsLoaded() ? std::make_unique<Handle>(answered) : nullptr, report.error);
  });
  ad.Load(unitId);
}

std::unique_ptr<SecondAdNetwork::View> SecondNetworkStandIn::CreateView(Platform::AdFormat format,
                                                                        const std::string& unitId,
                                                                        Place place) {
  auto view = std::make_unique<Handle>(std::make_shared<LocalAd>(context, format), unitId);
  // Placed before it is shown, so that it doesn't appear elsewhere first. Loading is left to the
  // view's own Load, which uses the unit id kept in the Handle.
  view->Move(place);
  view->SetVisible(true);
  return view;
}

}  // namespace Desktop
