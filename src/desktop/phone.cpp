#include "desktop/phone.h"

#include "engine/input/input.h"

namespace Desktop {

using namespace Engine;

Phone::Phone(Settings settings)
    : application(std::make_unique<Application>(std::move(settings.application))) {
  device.reachable = !settings.offline;
  device.opensLinks = settings.opensLinks;
  device.Provide();
}

Phone::~Phone() = default;

void Phone::Step(float seconds) {
  application->Step(seconds);
}

void Phone::Press(int64_t finger, Vec2 position) {
  Input::Press(finger, position);
}

void Phone::Move(int64_t finger, Vec2 position) {
  Input::Move(finger, position);
}

void Phone::Release(int64_t finger, Vec2 position) {
  Input::Release(finger, position);
}

void Phone::SetInBackground(bool inBackground) {
  application->SetPaused(inBackground);
}

void Phone::DrawOverlay(DrawList&) const {}

}  // namespace Desktop
