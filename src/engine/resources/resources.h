#pragma once

#include <cassert>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/resources/background_work.h"

/// Assets by type and name. Each is loaded once and then shared for the rest of the run. Loading is safe on
/// any thread, so a loader makes plain data and templates, never scene objects.
namespace Engine::Resources {

/// Gives null if there is no such resource, and throws DataError if it is malformed.
template <class T>
using Loader = std::function<std::shared_ptr<T>(const std::string& name)>;

namespace Detail {

std::shared_ptr<void> Load(std::type_index type, const std::string& name, const Loader<void>& loader);
void SetLoader(std::type_index type, Loader<void> loader);

}  // namespace Detail

/// Where the file of that name is, under the asset folder.
std::filesystem::path PathOf(const std::string& name);

/// Says how resources of type T are loaded from now on.
template <class T>
void SetLoader(Loader<T> loader) {
  Detail::SetLoader(typeid(T), std::move(loader));
}

/// The resource, or null if there is none. `loader`, if given, stands in for the type's own.
template <class T>
std::shared_ptr<T> Load(const std::string& name, Loader<T> loader = {}) {
  return std::static_pointer_cast<T>(Detail::Load(typeid(T), name, loader ? Loader<void>(loader) : nullptr));
}

/// Offers something made in code under a name that isn't loaded yet.
template <class T>
void Add(const std::string& name, std::shared_ptr<T> resource) {
  Load<T>(name, [&](const std::string&) { return resource; });
}

/// A load on the loading thread. A routine can await it.
template <class T>
class Request : public Condition {
 public:
  explicit Request(const std::string& name) : work([name, result = result] { *result = Load<T>(name); }) {}

  bool KeepWaiting() const override { return !work.IsDone(); }

  /// What Load would have given or thrown. Only once the wait is over.
  std::shared_ptr<T> Asset() const {
    assert(work.IsDone());
    work.RethrowFailure();
    return *result;
  }

 private:
  std::shared_ptr<std::shared_ptr<T>> result = std::make_shared<std::shared_ptr<T>>();
  BackgroundWork work;
};

template <class T>
Request<T> LoadAsync(const std::string& name) {
  return Request<T>(name);
}

}  // namespace Engine::Resources
