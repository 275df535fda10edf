#include "framework/services/service_binding.h"

#include "framework/services/service_container.h"

namespace Brokkel {

void ServiceBinding::OnCreate() {
  const bool both = bindTypes == BindTypes::AllInterfacesAndSelf;
  for (const Service& component : components) {
    ServiceContainer& container =
        bindFor == BindFor::Global ? ServiceContainer::Global() : ServiceContainer::Scene();
    if (both || bindTypes == BindTypes::Self) container.Register(component.self.type, component);
    if (both || bindTypes == BindTypes::AllInterfaces) container.RegisterAllInterfaces(component);
  }
}

}  // namespace Brokkel
