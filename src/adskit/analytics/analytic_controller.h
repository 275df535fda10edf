#pragma once

#include <memory>

#include "adskit/analytics/firebase_service.h"
#include "adskit/analytics/mmp_service.h"
#include "engine/scene/scene_object.h"

namespace TellurinSDK::Ads::Runtime {

/// Makes and owns the analytics and measurement services. FirebaseService::Instance goes with the controller
/// that set it, and with no other.
class AnalyticController final : public Component {
 public:
  /// `appsflyerObject` carries an AppsflyerObject.
  explicit AnalyticController(Ref<SceneObject> appsflyerObject) : _appsflyerObjectScripObj(appsflyerObject) {}

  /// The first one created.
  static AnalyticController* Instance();

  void InitFirebaseBody();
  void InitMmpServiceBody();

  /// Each is null until its body has been made.
  FirebaseService* GetFirebaseService() const { return _firebaseService.get(); }
  MmpService* GetMmpService() const { return _mmpService.get(); }
  const RemoteConfig* GetRemoteConfig() const { return remoteConfig; }

  void OnUpdateRemote() { remoteConfig = _firebaseService->GetRemoteConfig(); }

 private:
  void OnCreate() override;

  Ref<SceneObject> _appsflyerObjectScripObj;
  std::unique_ptr<FirebaseService> _firebaseService;
  std::unique_ptr<MmpService> _mmpService;
  const RemoteConfig* remoteConfig = nullptr;
};

}  // namespace TellurinSDK::Ads::Runtime
