#pragma once

#include "core/prelude.h"
#include "desktop/device/device_stand_in.h"
#include "tests/support/engine_test.h"

namespace Testing {

using namespace Brokkel;

/// An empty application with a device to talk to.
class DeviceTest : public EngineTest {
 protected:
  DeviceTest() { device.Provide(); }

  Desktop::DeviceStandIn device;
};

}  // namespace Testing
