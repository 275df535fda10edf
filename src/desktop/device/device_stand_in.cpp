/*
 * Registers one object for several device interfaces, then logs and records the calls that arrive
 * through them. Provide has to run before the application can reach it.
 */
#include "desktop/device/device_stand_in.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace Desktop {

using namespace Engine;

void DeviceStandIn::Provide() {
  // The interfaces are private bases, so only code inside the class can convert to them.
  Platform::Provide<Platform::Haptics>(*this);
  Platform::Provide<Platform::Network>(*this);
  Platform::Provide<Platform::Links>(*this);
  Platform::Provide<Platform::AndroidInterop>(*this);
  Platform::Provide<Platform::Web>(web);
}

void DeviceStandIn::Open(const std::string& url) {
  Log::Info("Opening {}", url);
  // Noted before the attempt, so links that fail or are never opened are listed too.
  openedLinks.push_back(url);
  if (opensLinks && SDL_OpenURL(url.c_str()) != 0)
    Log::Warning("{} can't be opened: {}", url, SDL_GetError());
}

void DeviceStandIn::CallStaticWithActivity(const std::string& className, const std::string& method) {
  Log::Info("Android call: {}", androidCalls.emplace_back(className + "." + method));
}

void DeviceStandIn::StartActivity(const std::string& action) {
  Log::Info("Android intent: {}", androidCalls.emplace_back(action));
}

void DeviceStandIn::NoteHaptic() {
  // Every call counts, but only the first one warns.
  if (hapticCount++ == 0) Log::Warning("No haptic device: playing without vibration");
}

}  // namespace Desktop
