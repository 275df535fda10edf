#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "core/implements.h"
#include "engine/base/type_name.h"

namespace Brokkel {

/// What is known of a declared type. It lasts as long as the application.
struct TypeInfo {
  bool IsGeneric() const { return definition != name; }

  std::string name;         ///< With its namespaces.
  std::string definition;   ///< The name without template arguments, which all forms of a template share.
  bool isAbstract = false;  ///< Every interface is.
  const TypeInfo* base = nullptr;
  std::vector<const TypeInfo*> interfaces;
};

/// The types that can be looked up by name.
namespace TypeRegistry {

/// Null for a type that was never declared.
const TypeInfo* Find(const std::string& name);

/// The entry of that name, made if there is none. For Declare.
TypeInfo& Entry(const std::string& name);

/// Makes T known, with its base class and the interfaces that it lists in `Interfaces`. Declaring it again
/// loses nothing, so this is also the way to get at a type's entry.
template <class T, class Base = void>
const TypeInfo& Declare() {
  TypeInfo& type = Entry(TypeName(typeid(T)));
  type.isAbstract = std::is_abstract_v<T>;
  type.interfaces = []<class... Interface>(Implements<Interface...>) {
    return std::vector<const TypeInfo*>{&Declare<Interface>()...};
  }(InterfacesOf<T>());
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
    type.base = &Declare<Base>();
  }
  return type;
}

}  // namespace TypeRegistry
}  // namespace Brokkel
