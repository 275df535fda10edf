#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "desktop/device/curl_web.h"
#include "platform/device.h"

namespace Desktop {

/// What a desktop has in place of a phone's motor, radio and Android side. It notes what it was asked to do.
class DeviceStandIn final : Platform::Haptics, Platform::Network, Platform::Links, Platform::AndroidInterop {
 public:
  /// Offers its interfaces, and the web, to the running application.
  void Provide();

  std::atomic<bool> reachable = true;
  bool opensLinks = false;  ///< Otherwise they are only noted.

  int hapticCount = 0;
  std::vector<std::string> openedLinks;
  std::vector<std::string> androidCalls;  ///< "Class.method", or an intent's action.

 private:
  void Play(Engine::HapticType) override { NoteHaptic(); }
  void Pulse(float, float) override { NoteHaptic(); }
  bool IsReachable() const override { return reachable; }
  void Open(const std::string& url) override;
  void CallStaticWithActivity(const std::string& className, const std::string& method) override;
  void StartActivity(const std::string& action) override;

  void NoteHaptic();

  CurlWeb web;
};

}  // namespace Desktop
