/*
 * Builds the analytics and measurement services on request and keeps a shared reference to the
 * first controller created.
 */
#include "adskit/analytics/analytic_controller.h"

#include "adskit/analytics/appsflyer_controller.h"
#include "adskit/analytics/firebase_service_tellurin.h"
#include "engine/base/shared.h"

namespace TellurinSDK::Ads::Runtime {

AnalyticController* AnalyticController::Instance() {
  return Shared<Ref<AnalyticController>>().Get();
}

void AnalyticController::OnCreate() {
  // A second controller leaves the first one registered.
  if (Instance() == nullptr) Shared<Ref<AnalyticController>>() = this;
}

void AnalyticController::InitFirebaseBody() {
  _firebaseService = std::make_unique<FirebaseServiceTellurin>(false);
  _firebaseService->onRemoteConfigUpdate.Subscribe(*this, [this] { OnUpdateRemote(); });
  FirebaseService::SetInstance(_firebaseService.get());
  // Takes the built-in defaults at once, so the stored pointer isn't null while the first fetch is
  // still to come.
  OnUpdateRemote();
}

void AnalyticController::InitMmpServiceBody() {
  _mmpService = std::make_unique<AppsflyerController>(_appsflyerObjectScripObj->Get<AppsflyerObject>());
}

}  // namespace TellurinSDK::Ads::Runtime
