/*
 * Turns touches into handler calls. A press looks through the canvases for the topmost target,
 * climbs to the nearest object with a handler and records it under the finger. A release takes
 * that record out and reports to the recorded object, wherever the finger is by then. The records
 * are shared between frames, and they also keep a second finger off an object that is already
 * held.
 */
#include "engine/widgets/pointer.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"

namespace Engine::Pointer {
namespace {

struct Presses {
  std::map<int64_t, Ref<SceneObject>> byFinger;
};

Ref<SceneObject> ReceiverAt(Vec2 screenPoint) {
  const std::vector<Ref<SceneObject>> hits = Raycast(screenPoint);
  const auto* handler = hits.empty() ? nullptr : hits.front()->FindInParents<PointerHandler>();
  return handler != nullptr ? &handler->Object() : nullptr;
}

void Send(const SceneObject& receiver, void (PointerHandler::*callback)()) {
  // By index: a handler may add components.
  for (size_t i = 0; i < receiver.Components().size(); ++i) {
    auto* handler = dynamic_cast<PointerHandler*>(receiver.Components()[i].get());
    if (handler != nullptr) Log::Guard(receiver.Name(), [&] { (handler->*callback)(); });
  }
}

void Press(const Touch& touch) {
  auto& presses = Shared<Presses>().byFinger;
  const Ref<SceneObject> receiver = ReceiverAt(touch.position);
  if (!receiver ||
      std::ranges::any_of(presses, [&](const auto& press) { return press.second == receiver; })) {
    return;
  }
  presses[touch.finger] = receiver;
  Send(*receiver, &PointerHandler::OnPointerDown);
}

void Release(const Touch& touch) {
  const auto press = Shared<Presses>().byFinger.extract(touch.finger);
  if (!press || !press.mapped()) return;
  const Ref<SceneObject> receiver = press.mapped();
  // Settled before OnPointerUp runs, since a handler there may move or hide the object and so
  // change what lies under the finger.
  const bool isClick = touch.phase == TouchPhase::Ended && ReceiverAt(touch.position) == receiver;
  Send(*receiver, &PointerHandler::OnPointerUp);
  if (isClick) Send(*receiver, &PointerHandler::OnPointerClick);
}

}  // namespace

std::vector<Ref<SceneObject>> Raycast(Vec2 screenPoint) {
  std::vector<Canvas*> canvases(Roster<Canvas>::All().begin(), Roster<Canvas>::All().end());
  std::ranges::stable_sort(canvases, {}, &Canvas::SortOrder);
  std::vector<Ref<SceneObject>> hits;
  for (const Canvas* canvas : canvases) canvas->Raycast(screenPoint, hits);
  // The canvases were visited from the lowest order up and each appended its bottommost hit first,
  // so one reversal puts the topmost of all in front.
  std::ranges::reverse(hits);
  return hits;
}

void Dispatch() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) Press(touch);
    if (!touch.IsDown()) Release(touch);
  }
}

}  // namespace Engine::Pointer
