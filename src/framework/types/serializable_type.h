#pragma once

#include <string>
#include <utility>

#include "engine/base/log.h"
#include "framework/types/type_registry.h"

namespace Brokkel {

/// A reference to a declared type that an asset can store by name.
class SerializableType {
 public:
  SerializableType() = default;
  SerializableType(const TypeInfo& type) : type(&type) {}

  /// May be null.
  const TypeInfo* Type() const { return type; }
  operator const TypeInfo*() const { return type; }

  /// The text to store. A name that couldn't be resolved is kept, so saving doesn't lose it.
  const std::string& Save() {
    if (type != nullptr) assemblyQualifiedName = type->name;
    return assemblyQualifiedName;
  }

  /// An unknown name gives no type. An empty one logs an error and leaves the type as it was.
  void Load(std::string storedName) {
    assemblyQualifiedName = std::move(storedName);
    if (assemblyQualifiedName.empty()) {
      Log::Error("Type {} not found", assemblyQualifiedName);
    } else {
      type = TypeRegistry::Find(assemblyQualifiedName);
    }
  }

 private:
  std::string assemblyQualifiedName;
  const TypeInfo* type = nullptr;
};

}  // namespace Brokkel
