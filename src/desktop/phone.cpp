#include "desktop/phone.h"

#include "engine/input/input.h"
#include "engine/widgets/painter.h"

namespace Desktop {

using namespace Engine;

// sdks is declared before application, so it reads the data folder before the settings are moved
// away.
Phone::Phone(Settings settings)
    : sdks(settings.sdkScript, settings.application.dataFolder, settings.sdkThread),
      application(std::make_unique<Application>(std::move(settings.application))) {
  device.reachable = !settings.offline;
  device.opensLinks = settings.opensLinks;
  device.Provide();
  sdks.Provide();
}

Phone::~Phone() {
  // No callback may still be running when the game is taken apart.
  sdks.Stop();
}

void Phone::Step(float seconds) {
  // In the background a card's countdown stands still, while the SDKs go on.
  if (!isInBackground) sdks.stage.Step(seconds);
  sdks.Step(seconds);
  // The SDKs' step may have opened a card, so the pause is settled before the application runs.
  UpdatePause();
  application->Step(seconds);
}

void Phone::Press(int64_t finger, Vec2 position) {
  if (!sdks.stage.Press(finger, position)) Input::Press(finger, position);
}

void Phone::Move(int64_t finger, Vec2 position) {
  if (!sdks.stage.Holds(finger)) Input::Move(finger, position);
}

void Phone::Release(int64_t finger, Vec2 position) {
  if (!sdks.stage.Release(finger, position)) Input::Release(finger, position);
  // The tap may have closed the card.
  UpdatePause();
}

void Phone::SetInBackground(bool inBackground) {
  isInBackground = inBackground;
  // The system may end an application in the background without a word.
  if (inBackground) sdks.WriteWaitingEvents();
  UpdatePause();
}

void Phone::UpdatePause() {
  application->SetPaused(isInBackground || sdks.stage.CardFormat().has_value());
}

void Phone::DrawOverlay(DrawList& list) const {
  sdks.stage.Paint(Painter(list));
}

}  // namespace Desktop
