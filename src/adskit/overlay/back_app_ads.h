#pragma once

#include "adskit/prelude.h"
#include "engine/scene/component.h"

namespace TellurinSDK::Ads::Runtime {

/// A cover for a returning player: it clears the banner and the rectangle away while it asks for a
/// full-screen advertisement. Its object is active only meanwhile.
class BackAppAds final : public Component {
 public:
  void ShowAoa();
  void ShowInter();

 private:
  void Cover(std::function<void()> request);
  Routine Cover_IE(std::function<void()> request);
};

}  // namespace TellurinSDK::Ads::Runtime
