#pragma once

#include <cassert>

#include "engine/base/shared.h"

/// What the game needs from the device and from the vendors' SDKs, as one small interface each. The host
/// provides all of them before the game boots, and keeps them alive for longer than the application.
namespace Platform {

template <class Interface>
void Provide(Interface& implementation) {
  Engine::Shared<Interface*>() = &implementation;
}

template <class Interface>
Interface& Get() {
  Interface* implementation = Engine::Shared<Interface*>();
  assert(implementation != nullptr && "the host doesn't provide this interface");
  return *implementation;
}

}  // namespace Platform
