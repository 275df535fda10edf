/*
 * Serves assets from one shared table of results, keyed by type and name, filling gaps through a
 * second table of loaders keyed by type alone. One mutex guards both, but it is released while a
 * loader runs, and the result is stored afterwards.
 */
#include "engine/resources/resources.h"

#include <map>
#include <mutex>

#include "engine/application.h"
#include "engine/base/shared.h"

namespace Engine::Resources {
namespace {

struct Library {
  std::mutex mutex;
  std::map<std::type_index, Loader<void>> loaders;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
};

}  // namespace

std::filesystem::path PathOf(const std::string& name) {
  return Application::Current().GetSettings().assetFolder / name;
}

std::shared_ptr<void> Detail::Load(std::type_index type, const std::string& name,
                                   const Loader<void>& loader) {
  Library& library = Shared<Library>();
  const std::pair key(type, name);
  std::unique_lock lock(library.mutex);
  if (const auto found = library.loaded.find(key); found != library.loaded.end()) return found->second;
  // A type without a loader gets an empty entry here, which makes the load below give null.
  const Loader<void> chosen = loader ? loader : library.loaders[type];

  // A loader may load other resources. If two threads race for one name, the first result is kept.
  lock.unlock();
  std::shared_ptr<void> resource = chosen ? chosen(name) : nullptr;
  // A miss isn't stored, so the next call for that name tries the loader again.
  if (!resource) return nullptr;
  lock.lock();
  return library.loaded.try_emplace(key, std::move(resource)).first->second;
}

void Detail::SetLoader(std::type_index type, Loader<void> loader) {
  Library& library = Shared<Library>();
  const std::lock_guard lock(library.mutex);
  library.loaders[type] = std::move(loader);
}

}  // namespace Engine::Resources
