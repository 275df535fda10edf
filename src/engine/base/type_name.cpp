/*
 * Demangles type names and trims their namespaces.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string TypeName(std::type_index type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

std::string WithoutNamespaces(const std::string& typeName) {
  // The search runs back from the first '<', so "A::B<C::D>" gives "B<C::D>". Without a colon,
  // npos + 1 is 0 and the whole name is kept.
  return typeName.substr(typeName.rfind(':', typeName.find('<')) + 1);
}

}  // namespace Engine
