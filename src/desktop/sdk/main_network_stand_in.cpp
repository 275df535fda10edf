/*
 * Passes the game's calls to one LocalAd per format. Setters and ad commands are posted to the
 * dispatcher, so they change state inside its step and in the order they were called. Reports and
 * the news of initialization go the other way, through CallBack.
 */
#include "desktop/sdk/main_network_stand_in.h"

namespace Desktop {
namespace {

// The table is indexed by the preset's value and must keep the order of its enumerators: value 1
// gives the anchor {0.5, 0}. A place given as a vector keeps the anchor {0, 0} and passes the
// vector on as the second member.
AdStage::Spot SpotOf(const Platform::MainAdNetwork::Place& place) {
  constexpr Engine::Vec2 kAnchorOfPreset[] = {{0, 0},    {0.5f, 0}, {1, 0},    {0.5f, 0.5f}, {0, 0.5f},
                                              {1, 0.5f}, {0, 1},    {0.5f, 1}, {1, 1}};
  if (const auto* corner = std::get_if<Engine::Vec2>(&place)) return {{0, 0}, *corner};
  return {kAnchorOfPreset[size_t(std::get<Platform::MainAdNetwork::Preset>(place))]};
}

}  // namespace

MainNetworkStandIn::MainNetworkStandIn(const SdkContext& sdkContext) : context(sdkContext) {
  for (size_t format = 0; format < ads.size(); ++format) {
    ads[format] = std::make_shared<LocalAd>(context, Format(format));
    ads[format]->SetListener([this](const Platform::AdReport& report) {
      // The callback takes copies of the listener and the report, so it needs nothing from this
      // object when it runs on the SDK thread.
      if (listener) context.dispatcher.CallBack([current = listener, report] { current(report); });
    });
  }
}

void MainNetworkStandIn::SetOnInitialized(std::function<void()> callback) {
  // Stored inside the step, where the answer to Initialize reads it. A callback that is stored
  // after that answer isn't called for it.
  context.dispatcher.Post([this, callback = std::move(callback)] { onInitialized = callback; });
}

void MainNetworkStandIn::SetListener(Platform::AdListener newListener) {
  context.dispatcher.Post([this, newListener = std::move(newListener)] { listener = newListener; });
}

void MainNetworkStandIn::SetUserId(const std::string& id) {
  context.dispatcher.Post([this, id] { userId = id; });
}

void MainNetworkStandIn::Initialize() {
  context.dispatcher.Answer(context.script.mainStart, [this](bool succeeded) {
    isInitialized = succeeded;
    if (succeeded && onInitialized) context.dispatcher.CallBack(onInitialized);
  });
}

void MainNetworkStandIn::Load(Format format, const std::string& unitId) {
  Change(format, [unitId](LocalAd& ad) { ad.Load(unitId); });
}

void MainNetworkStandIn::CreateView(Format format, const std::string& unitId, Place place) {
  // Posted before the load, so the view has its spot by the time it fills. It stays unseen until
  // Show.
  MoveView(format, unitId, place);
  Load(format, unitId);
}

void MainNetworkStandIn::MoveView(Format format, const std::string& /*unitId*/, Place place) {
  Change(format, [place](LocalAd& ad) { ad.Move(SpotOf(place)); });
}

void MainNetworkStandIn::Change(Format format, std::function<void(LocalAd&)> change) {
  // The format is the index into the ads, and at() throws, inside the step, for one beyond the
  // array.
  context.dispatcher.Post([this, format, change = std::move(change)] { change(*ads.at(size_t(format))); });
}

}  // namespace Desktop
