#pragma once

#include <string>

#include "engine/input/haptic_type.h"
#include "platform/services.h"

// The device's own small services.
namespace Platform {

class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(Engine::HapticType pattern) = 0;
  /// Both from 0 to 1.
  virtual void Pulse(float intensity, float sharpness) = 0;
};

class Network {
 public:
  virtual ~Network() = default;

  /// By any means. May be asked on any thread.
  virtual bool IsReachable() const = 0;
};

class Links {
 public:
  virtual ~Links() = default;

  /// Hands an address to whichever application deals with it.
  virtual void Open(const std::string& url) = 0;
};

/// Calls into the Android side. Both throw if the call fails there.
class AndroidInterop {
 public:
  virtual ~AndroidInterop() = default;

  /// The method is static, and takes only the activity that is in front.
  virtual void CallStaticWithActivity(const std::string& className, const std::string& method) = 0;
  /// Has the current activity start an intent with this action.
  virtual void StartActivity(const std::string& action) = 0;
};

}  // namespace Platform
