#pragma once

#include <string>
#include <typeindex>

namespace Engine {

/// A type's name with its namespaces, as it is written in the code.
std::string TypeName(std::type_index type);

/// "Outer::Inner" becomes "Inner".
std::string WithoutNamespaces(const std::string& typeName);

}  // namespace Engine
