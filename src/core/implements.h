#pragma once

#include "core/prelude.h"

namespace Brokkel {

/// A service lists the interfaces that it can be found under: `using Interfaces = Implements<IFirst,
/// ISecond>;`
template <class... Interface>
struct Implements {};

/// The list that T declares, or an empty one.
template <class T>
constexpr auto InterfacesOf() {
  if constexpr (requires { typename T::Interfaces; }) {
    return typename T::Interfaces();
  } else {
    return Implements<>();
  }
}

}  // namespace Brokkel
