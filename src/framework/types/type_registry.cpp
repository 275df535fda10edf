/*
 * Keeps the declared types in one shared map, keyed by full name. Pointers to entries can be
 * handed out and kept, because a std::map doesn't move its elements when it grows.
 */
#include "framework/types/type_registry.h"

#include <map>

#include "engine/base/shared.h"

namespace Brokkel::TypeRegistry {
namespace {

using Types = std::map<std::string, TypeInfo>;

std::string WithoutTemplateArguments(const std::string& name) {
  std::string definition;
  int depth = 0;
  for (const char letter : name) {
    // Depth rises before the copying step and falls after it, so both brackets are left out:
    // "Box<Pair<int>>" gives "Box".
    if (letter == '<') ++depth;
    if (depth == 0) definition += letter;
    if (letter == '>') --depth;
  }
  return definition;
}

}  // namespace

const TypeInfo* Find(const std::string& name) {
  const Types& types = Shared<Types>();
  const auto type = types.find(name);
  return type != types.end() ? &type->second : nullptr;
}

TypeInfo& Entry(const std::string& name) {
  TypeInfo& type = Shared<Types>()[name];
  if (type.name.empty()) type = {.name = name, .definition = WithoutTemplateArguments(name)};
  return type;
}

}  // namespace Brokkel::TypeRegistry
