/*
 * Each frame, a press that hits this object's collider is remembered, and the release that follows
 * is tested for drift and duration before clickEvent is raised.
 */
#include "ui/common/click_detector.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/timing/time.h"
#include "framework/utilities/game_utilities.h"

namespace Brokkel::Runtime::UI {

namespace {

constexpr float kMaxDrift = 0.05f;  ///< Pixels.
constexpr double kMaxSeconds = 0.1;
constexpr double kClockSlack = 1e-6;  ///< Frames that add up to the limit may overshoot it by rounding.

}  // namespace

void ClickDetector::OnUpdate() {
  // The press is handled before the release, so a tap that starts and ends within one frame is
  // still noticed.
  if (Input::PointerPressed() && IsUnderPointer()) Press();
  if (held && Input::PointerReleased()) Release();
}

bool ClickDetector::IsUnderPointer() const {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return false;
  const Camera::Settings& view = camera->GetSettings();
  const auto hit =
      Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), view.farPlane, view.layers);
  // Compares the objects' addresses, so a hit on a child's collider doesn't count.
  return hit && &hit->collider->Object() == &Object();
}

void ClickDetector::Press() {
  held = true;
  if (Pavok::GameUtilities::IsPointerOverUIElement()) return;
  clickPos = Input::PointerPosition();
  clickTime = Time::Now();
}

void ClickDetector::Release() {
  held = false;
  const bool lifted = Input::Touches().front().phase == TouchPhase::Ended;
  const bool still = glm::distance(Input::PointerPosition(), clickPos) <= kMaxDrift;
  // Six frames of a sixtieth of a second make 0.1 seconds, which still counts as quick.
  const bool quick = Time::Now() - clickTime <= kMaxSeconds + kClockSlack;
  if (lifted && still && quick) clickEvent.Raise();
}

}  // namespace Brokkel::Runtime::UI
