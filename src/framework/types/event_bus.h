#pragma once

#include <concepts>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/base/type_name.h"
#include "framework/types/event_binding.h"

namespace Brokkel {

/// Marks a type as something that an EventBus can carry.
struct IEvent {};

/// The application's one channel for events of type T. A binding stays until it is deregistered or destroyed.
template <std::derived_from<IEvent> T>
class EventBus {
 public:
  /// Registering it twice is the same as once.
  static void Register(const IEventBinding<T>& binding) {
    Deregister(binding);
    Bindings().Subscribe(binding, [&binding](const T& event) {
      const auto onEventNoArgs = binding.OnEventNoArgs();  // Read first: a handler may destroy its binding.
      for (const auto& handler : binding.OnEvent()) handler(event);
      for (const auto& handler : onEventNoArgs) handler();
    });
  }

  static void Deregister(const IEventBinding<T>& binding) { Bindings().Unsubscribe(binding); }

  static void Raise(const T& event) { Bindings().Raise(event); }

 private:
  static Event<const T&>& Bindings() { return Shared<EventBus>().bindings; }

  static void Clear() {
    Log::Info("Clearing {} bindings", WithoutNamespaces(TypeName(typeid(T))));
    Bindings().Clear();
  }

  Event<const T&> bindings;
};

}  // namespace Brokkel
