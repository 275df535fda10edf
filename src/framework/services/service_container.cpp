#include "framework/services/service_container.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/resources/resources.h"

namespace Brokkel {
namespace {

struct Containers {
  Ref<ServiceContainer> globalContainer;
  Ref<ServiceContainer> sceneContainer;
};

}  // namespace

ServiceContainer& ServiceContainer::Global() {
  Ref<ServiceContainer>& container = Shared<Containers>().globalContainer;
  if (!container) {
    // Stored before it is filled, so that a service that asks for it meanwhile doesn't start a second one.
    container = SceneObject::Create("Service Container [Global]").Add<ServiceContainer>();
    container->Object().KeepAcrossScenes();
    if (const auto root = Resources::Load<ServiceSettingSO>(ServiceSettingSO::kGlobalName))
      root->Resigter(*container);
  }
  return *container;
}

ServiceContainer& ServiceContainer::Scene() {
  Ref<ServiceContainer>& container = Shared<Containers>().sceneContainer;
  if (!container) container = SceneObject::Create("Service Container [Scene]").Add<ServiceContainer>();
  return *container;
}

void ServiceContainer::Register(std::type_index type, const Service& service) {
  const auto interface = std::ranges::find(service.interfaces, type, &Service::View::type);
  const Service::View& view = interface != service.interfaces.end() ? *interface : service.self;
  if (view.type != type || !service.lifetime.IsAlive()) {
    throw std::invalid_argument(
        "Type of service does not match type of service interface (argument: service)");
  }
  Add(view, service.lifetime);
}

void ServiceContainer::RegisterAllInterfaces(const Service& service) {
  for (const Service::View& interface : service.interfaces) Register(interface.type, service);
}

std::vector<Service::View> ServiceContainer::RegisteredServices() const {
  std::vector<Service::View> views;
  for (const Entry& entry : services) {
    if (entry.lifetime.IsAlive()) views.push_back(entry.view);
  }
  return views;
}

const ServiceContainer::Entry* ServiceContainer::Find(std::type_index type) const {
  // A service whose owner is gone counts as never registered.
  const auto entry = std::ranges::find_if(
      services, [type](const Entry& e) { return e.view.type == type && e.lifetime.IsAlive(); });
  return entry != services.end() ? &*entry : nullptr;
}

void ServiceContainer::Add(Service::View view, Watch lifetime) {
  if (Find(view.type) == nullptr) {
    std::erase_if(services, [&](const Entry& e) { return e.view.type == view.type; });
    services.push_back({view, lifetime});
  } else {
    Log::Error("Register: Service of type {} already registered", TypeName(view.type));
  }
}

void ServiceContainer::ThrowNotRegistered(std::type_index type) {
  throw std::invalid_argument("Get: Service of type " + TypeName(type) + " not registered");
}

}  // namespace Brokkel
