/*
 * Starts the Admob SDK and gives the controller's format code its shared helpers. Init asks for
 * callbacks on the main thread, names the test device and initialises; the answer sets isInit and
 * then raises OnAdServiceInitializeFinished from an action on the main thread. ListenerFor binds
 * an ad's reports to a member function, and RaisePaid turns a paid report into an AdValue.
 */
#include "adskit/backends/admob_controller_tellurin.h"

#include "adskit/utils/action_utility.h"
#include "engine/base/log.h"
#include "platform/services.h"

namespace TellurinSDK::Ads::Runtime::AdServices::AdmobService {

AdValue AdmobExtension::ConvertToBaseAdValue(const Platform::AdReport& paid, AdType adType,
                                             const std::string& identifier) {
  return {paid.Revenue(), adType, MediationNetwork::Admob, "admob", identifier, "USD"};
}

// hasConfig is declared ahead of _admobConfig, so it is already set when the choice below reads
// it.
AdmobControllerTellurin::AdmobControllerTellurin(const std::shared_ptr<const AdmobConfig>& admobConfig)
    : sdk(Platform::Get<Sdk>()),
      hasConfig(admobConfig != nullptr),
      _admobConfig(hasConfig ? *admobConfig : AdmobConfig{"", "", "", "", ""}) {}

void AdmobControllerTellurin::Init() {
  if (!hasConfig) {
    Log::Info("Admob config is null, unable to start");
    return;
  }
  sdk.CallBackOnMainThread();
  sdk.SetAudience({.testDeviceIds = {_admobConfig.testDeviceId}});
  sdk.Initialize(WhileAlive(*this, [this](const Sdk::AdapterStates& status) { OnInitComplete(status); }));
}

void AdmobControllerTellurin::OnInitComplete(const Sdk::AdapterStates& initializationStatus) {
  isInit = true;
  // Copies the adapter states, because the reference may be gone when the action runs.
  ActionUtility::StartActionOnMainThread(WhileAlive(*this, [this, initializationStatus] {
    Log::Info("Initialization Admob Complete");
    for (const auto& [adapter, isReady] : initializationStatus) {
      Log::Info("Adapter: {} {}", adapter, isReady ? "is initialized." : "not ready.");
    }
    OnAdServiceInitializeFinished.Raise();
  }));
}

// The WhileAlive wrapper drops reports that come after the controller is destroyed.
Platform::AdListener AdmobControllerTellurin::ListenerFor(void (Self::*onReport)(const Report&)) {
  return WhileAlive(*this, [this, onReport](const Report& report) { (this->*onReport)(report); });
}

void AdmobControllerTellurin::RaisePaid(const Report& report, AdType adType,
                                        const std::string& unitId) const {
  OnAdPaid.Raise(AdmobExtension::ConvertToBaseAdValue(report, adType, unitId));
}

}  // namespace TellurinSDK::Ads::Runtime::AdServices::AdmobService
