#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/shared.h"

namespace Engine {

/// The enabled components of one kind, oldest first. They join in OnEnable and leave in OnDisable.
template <class T>
class Roster {
 public:
  static void Join(T& member) { Shared<Roster>().members.insert(PlaceOf(member), &member); }

  static void Leave(T& member) {
    std::vector<T*>& members = Shared<Roster>().members;
    const auto place = PlaceOf(member);
    if (place != members.end() && *place == &member) members.erase(place);
  }

  /// Good until one joins or leaves: copy it first if the walk runs game code.
  static std::span<T* const> All() { return Shared<Roster>().members; }

 private:
  static auto PlaceOf(const T& member) {
    return std::ranges::lower_bound(Shared<Roster>().members, member.InstanceId(), {}, &T::InstanceId);
  }

  std::vector<T*> members;
};

}  // namespace Engine
