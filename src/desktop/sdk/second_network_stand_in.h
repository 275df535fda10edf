#pragma once

#include "desktop/sdk/local_ad.h"
#include "platform/sdk/second_ad_network.h"

namespace Desktop {

/// The second advertising network. It always calls back on the main thread and always pauses the game.
class SecondNetworkStandIn final : public Platform::SecondAdNetwork {
 public:
  explicit SecondNetworkStandIn(const SdkContext& context) : context(context) {}

  void CallBackOnMainThread() override {}
  void PauseWhileCovered() override {}
  void SetAudience(const Audience&) override {}
  void Initialize(std::function<void(const AdapterStates&)> done) override;

  void Load(Platform::AdFormat format, const std::string& unitId, LoadCallback done) override;
  std::unique_ptr<View> CreateView(Platform::AdFormat format, const std::string& unitId,
                                   Place place) override;

  /// Full-screen loads asked for so far.
  int LoadCount() const { return loadCount; }

 private:
  SdkContext context;
  std::map<int, std::shared_ptr<LocalAd>> loading;
  int loadCount = 0;
};

}  // namespace Desktop
