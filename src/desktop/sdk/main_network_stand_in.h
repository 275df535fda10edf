#pragma once

#include "desktop/sdk/local_ad.h"
#include "platform/sdk/main_ad_network.h"

namespace Desktop {

/// The main advertising network. Calls take effect in the next step, and it calls back on the SDK thread.
class MainNetworkStandIn final : public Platform::MainAdNetwork {
 public:
  using Format = Platform::AdFormat;

  explicit MainNetworkStandIn(const SdkContext& context);

  /// As of the last step.
  const std::string& UserId() const { return userId; }

  void SetOnInitialized(std::function<void()> callback) override;
  void SetListener(Platform::AdListener newListener) override;
  void SetUserId(const std::string& id) override;
  void Initialize() override;
  bool IsInitialized() const override { return isInitialized; }

  void Load(Format format, const std::string& unitId) override;
  bool IsReady(Format format, const std::string&) const override {
    return ads.at(size_t(format))->IsLoaded();
  }
  void Show(Format format, const std::string&) override { Change(format, &LocalAd::Show); }

  void CreateView(Format format, const std::string& unitId, Place place) override;
  void MoveView(Format format, const std::string& unitId, Place place) override;
  void HideView(Format format, const std::string&) override { Change(format, &LocalAd::Hide); }
  void DestroyView(Format format, const std::string&) override { Change(format, &LocalAd::Unload); }

  // The one banner there is fills the screen's width, whatever that becomes.
  void SetBannerOption(const std::string&, const std::string&, const std::string&) override {}
  void SetBannerBackground(const std::string&, Engine::Color) override {}
  void SetBannerWidth(const std::string&, float) override {}

 private:
  void Change(Format format, std::function<void(LocalAd&)> change);

  SdkContext context;
  std::array<std::shared_ptr<LocalAd>, 5> ads;  ///< By format.
  std::function<void()> onInitialized;
  Platform::AdListener listener;
  std::string userId;
  std::atomic<bool> isInitialized = false;
};

}  // namespace Desktop
