#pragma once

#include <typeindex>
#include <vector>

#include "core/implements.h"
#include "engine/base/ref.h"

namespace Brokkel {

/// An object with its type erased, and every type that it can be registered under.
struct Service {
  /// The object, seen as one of its types.
  struct View {
    std::type_index type;
    void* address;
  };

  /// `lifetime` tells how long `object` lasts.
  template <class T>
  static Service Of(T& object, Watch lifetime) {
    const auto views = [&]<class... Interface>(Implements<Interface...>) {
      return std::vector<View>{{typeid(Interface), static_cast<Interface*>(&object)}...};
    };
    return {{typeid(T), &object}, views(InterfacesOf<T>()), lifetime};
  }

  View self{typeid(void), nullptr};
  std::vector<View> interfaces;
  Watch lifetime;
};

}  // namespace Brokkel
