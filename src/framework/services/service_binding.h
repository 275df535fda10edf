#pragma once

#include <concepts>
#include <vector>

#include "engine/scene/component.h"
#include "framework/services/service.h"

namespace Brokkel {

/// An entry of a binding's list. The component may be inactive and not yet created.
template <std::derived_from<Component> T>
Service Bind(T& component) {
  return Service::Of(component, component.Lifetime());
}

/// Registers components of its scene before any other component of that scene is created.
class ServiceBinding final : public Component {
 public:
  enum class BindTypes { Self, AllInterfaces, AllInterfacesAndSelf };
  enum class BindFor { Scene, Global };

  explicit ServiceBinding(std::vector<Service> components,
                          BindTypes bindTypes = BindTypes::AllInterfacesAndSelf,
                          BindFor bindFor = BindFor::Scene)
      : components(std::move(components)), bindTypes(bindTypes), bindFor(bindFor) {}

 private:
  int ExecutionOrder() const override { return -100; }
  void OnCreate() override;

  std::vector<Service> components;
  BindTypes bindTypes;
  BindFor bindFor;
};

}  // namespace Brokkel
