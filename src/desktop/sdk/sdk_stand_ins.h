#pragma once

#include "desktop/sdk/consent_stand_in.h"
#include "desktop/sdk/main_network_stand_in.h"
#include "desktop/sdk/notifications_stand_in.h"
#include "desktop/sdk/remote_values_stand_in.h"
#include "desktop/sdk/reporting_stand_ins.h"
#include "desktop/sdk/second_network_stand_in.h"

namespace Desktop {

/// A local stand-in for every vendor's SDK. Nothing leaves the machine.
class SdkStandIns {
 public:
  SdkStandIns(SdkScript initialScript, const std::filesystem::path& dataFolder, bool hasThread);

  /// Offers the interfaces to the running application.
  void Provide();
  /// Also gives the journals' waiting events another chance to be written, once a second.
  void Step(float seconds);
  /// Writes the journals' waiting events, if there is room now.
  void WriteWaitingEvents();
  /// Ends the SDK thread.
  void Stop() { dispatcher.Stop(); }

  SdkScript script;  ///< Steers them.
  AdStage stage;     ///< What they show.
  Journal analyticsEvents;
  Journal measurementEvents;

 private:
  static constexpr float kWaitingEventsSeconds = 1;

  Dispatcher dispatcher;
  SdkContext context{script, dispatcher, stage};
  float sinceEventsWritten = 0;  ///< Seconds.

 public:
  MainNetworkStandIn mainNetwork{context};
  SecondNetworkStandIn secondNetwork{context};
  ConsentStandIn consent{context};
  AnalyticsStandIn analytics{context, analyticsEvents};
  MeasurementStandIn measurement{context, measurementEvents};
  RemoteValuesStandIn remoteValues;
  NotificationsStandIn notifications;
};

}  // namespace Desktop
