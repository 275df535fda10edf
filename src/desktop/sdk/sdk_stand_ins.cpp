#include "desktop/sdk/sdk_stand_ins.h"

#include "platform/services.h"

namespace Desktop {

SdkStandIns::SdkStandIns(SdkScript initialScript, const std::filesystem::path& dataFolder, bool hasThread)
    : script(std::move(initialScript)),
      analyticsEvents(dataFolder, "analytics.jsonl"),
      measurementEvents(dataFolder, "measurement.jsonl"),
      dispatcher(hasThread),
      remoteValues(context, dataFolder),
      notifications(dataFolder) {}

void SdkStandIns::Provide() {
  Platform::Provide<Platform::MainAdNetwork>(mainNetwork);
  Platform::Provide<Platform::SecondAdNetwork>(secondNetwork);
  Platform::Provide<Platform::Consent>(consent);
  Platform::Provide<Platform::Analytics>(analytics);
  Platform::Provide<Platform::Measurement>(measurement);
  Platform::Provide<Platform::RemoteValues>(remoteValues);
  Platform::Provide<Platform::Notifications>(notifications);
}

void SdkStandIns::Step(float seconds) {
  // Goes first, so that a message scheduled by an action in this step reaches the notifications
  // file in the same step.
  dispatcher.Step(seconds);
  notifications.Step();
  sinceEventsWritten += seconds;
  // With steps of 0.4 seconds the third one gets here, at 1.2.
  if (sinceEventsWritten >= kWaitingEventsSeconds) WriteWaitingEvents();
}

void SdkStandIns::WriteWaitingEvents() {
  // Reset to zero rather than reduced by a second, so a long frame causes one attempt, not
  // several.
  sinceEventsWritten = 0;
  analyticsEvents.TryAgain();
  measurementEvents.TryAgain();
}

}  // namespace Desktop
