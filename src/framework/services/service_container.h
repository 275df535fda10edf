#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/base/type_name.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/services/service.h"

namespace Brokkel {

/// Services by the exact type that they were registered under. A component stays the scene's; the container
/// keeps anything else alive for as long as it lasts itself.
class ServiceContainer final : public Component {
 public:
  /// Lasts the whole run. The first call fills it from the resource "ServiceGlobalSettingSO".
  static ServiceContainer& Global();
  /// Goes with the scene.
  static ServiceContainer& Scene();

  /// Throws std::invalid_argument if nothing is registered under T.
  template <class T>
  Ref<T> Get() const {
    if (Find(typeid(T)) == nullptr) ThrowNotRegistered(typeid(T));
    return TryGet<T>();
  }

  /// Empty if nothing is registered under T.
  template <class T>
  Ref<T> TryGet() const {
    const Entry* entry = Find(typeid(T));
    return entry != nullptr ? Ref<T>(static_cast<T*>(entry->view.address), entry->lifetime) : nullptr;
  }

  /// Makes a T; a component gets a child object of its own. A single one is made only once, and is registered
  /// under its own type and its interfaces.
  template <class T>
  Ref<T> Factory(bool isSingle) {
    if (isSingle && Find(typeid(T)) != nullptr) return Get<T>();
    const Ref<T> made = Make<T>();
    if (isSingle) {
      Register<T>(made);
      RegisterAllInterfaces(made);
    }
    return made;
  }

  /// Takes a plain object into the container's keeping, without registering it.
  template <class T>
  Ref<T> Keep(std::shared_ptr<T> object) {
    kept.push_back(object);
    return {object.get(), Lifetime()};
  }

  /// The first registration under a type stays; a later one logs an error.
  template <class T>
  void Register(std::type_identity_t<Ref<T>> service) {
    Add({typeid(T), service.Get()}, service.Lifetime());
  }

  template <class T>
  void Register(std::type_identity_t<std::shared_ptr<T>> service) {
    Register<T>(Keep(std::move(service)));
  }

  /// A plain value is stored as a copy.
  template <std::copy_constructible T>
  void Register(const std::type_identity_t<T>& value) {
    Register<T>(std::make_shared<T>(value));
  }

  /// Throws std::invalid_argument unless `type` is the service's own or one of its interfaces.
  void Register(std::type_index type, const Service& service);

  void RegisterAllInterfaces(const Service& service);

  template <class T>
  void RegisterAllInterfaces(Ref<T> service) {
    RegisterAllInterfaces(Service::Of(*service, service.Lifetime()));
  }

  /// Instantiates a template under the container, and registers the T on its root.
  template <class T>
  void RegisterPrefab(const Template& prefab) {
    Register<T>(prefab.Instantiate(&Object()).Get<T>());
  }

  /// Once for each type, in the order of registration.
  std::vector<Service::View> RegisteredServices() const;

 private:
  struct Entry {
    Service::View view;
    Watch lifetime;
  };

  template <class T>
  Ref<T> Make() {
    if constexpr (std::derived_from<T, Component>) {
      return Object().AddChild(WithoutNamespaces(TypeName(typeid(T)))).template Add<T>();
    } else {
      return Keep(std::make_shared<T>());
    }
  }

  const Entry* Find(std::type_index type) const;
  void Add(Service::View view, Watch lifetime);
  [[noreturn]] static void ThrowNotRegistered(std::type_index type);

  std::vector<Entry> services;
  std::vector<std::shared_ptr<void>> kept;
};

/// A data asset that knows how to fill a container.
class ServiceSettingSO {
 public:
  static constexpr const char* kGlobalName = "ServiceGlobalSettingSO";

  virtual ~ServiceSettingSO() = default;
  virtual void Resigter(ServiceContainer& container) const = 0;
};

}  // namespace Brokkel
