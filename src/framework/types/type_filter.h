#pragma once

#include <algorithm>

#include "framework/types/type_registry.h"

namespace Brokkel {
namespace TypeExtensions {

/// Whether `type` is `baseType`, derives from it or implements it. All forms of a template count as one.
inline bool InheritsOrImplements(const TypeInfo& type, const TypeInfo& baseType) {
  const auto leadsToBase = [&](const TypeInfo* step) {
    return step != nullptr && InheritsOrImplements(*step, baseType);
  };
  return type.definition == baseType.definition || std::ranges::any_of(type.interfaces, leadsToBase) ||
         leadsToBase(type.base);
}

}  // namespace TypeExtensions

/// Limits a field that holds a type to the concrete, non-template kinds of one type.
class TypeFilterAttribute {
 public:
  explicit TypeFilterAttribute(const TypeInfo& filterType) : filterType(&filterType) {}

  bool Filter(const TypeInfo& type) const {
    return !type.isAbstract && !type.IsGeneric() && TypeExtensions::InheritsOrImplements(type, *filterType);
  }

 private:
  const TypeInfo* filterType;
};

}  // namespace Brokkel
