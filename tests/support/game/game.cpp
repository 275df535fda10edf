/*
 * Drives the whole game on a simulated clock and turns widget names into touches. Time passes
 * through `Step`, which moves `seconds` on before the phone runs its frame; the wall clock given
 * to the application reads the same `seconds`, so both agree. A tap by name goes from the name to
 * an active object, to its point on the screen, to a check of what lies over it, and then to a
 * press and a release.
 */
#include "tests/support/game/game.h"

#include <chrono>
#include <cmath>

#include "core/interfaces/level.h"
#include "core/interfaces/supply.h"
#include "engine/graphics/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer.h"

namespace Testing {
namespace {

using namespace std::chrono;

constexpr float kFrameSeconds = 1.0f / 60;
constexpr sys_seconds kStartTime = sys_days(2030y / May / 10) + 14h;

// Makes any screen 360 units of 1/160 inch wide, whatever its pixels: 540 pixels give 240 dpi.
float DpiOf(Int2 screenSize) {
  return float(screenSize.x) * 160 / 360;
}

// Rounds to the nearest frame: 0.05 s is 3 frames, and less than half a frame is none.
int FramesIn(float duration) {
  return int(std::lround(duration / kFrameSeconds));
}

// Depth first, so a parent wins over its children, and the first of several equal names is taken.
// An inactive object hides all that is below it.
SceneObject* FindActive(SceneObject& object, std::string_view name) {
  if (!object.IsActiveInHierarchy()) return nullptr;
  if (object.Name() == name) return &object;
  for (const auto& child : object.Children()) {
    if (SceneObject* found = FindActive(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// The clock captures `this`, so the game must stay where it was built. `seconds` is declared
// before `phone` and is thus already 0 if the phone asks for the time while it is being built.
Game::Game(const Settings& settings)
    : phone(
          {.application = {.assetFolder = settings.assetFolder,
                           .dataFolder = settings.dataFolder,
                           .screenSize = settings.screenSize,
                           .screenDpi = DpiOf(settings.screenSize),
                           .seed = settings.seed,
                           .wallClock = [this] { return kStartTime + milliseconds(int64_t(seconds * 1000)); },
                           .lockstep = true,
                           .saveTiming = settings.saveTiming},
           .sdkScript = settings.sdkScript}) {
  if (settings.beforeBoot) settings.beforeBoot();
  App::Boot(settings.options);
}

void Game::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    seconds += kFrameSeconds;
    const auto before = steady_clock::now();
    phone.Step(kFrameSeconds);
    onFrame.Raise(duration<double, std::milli>(steady_clock::now() - before).count());
  }
}

void Game::Run(float duration) {
  Step(FramesIn(duration));
}

bool Game::RunUntil(const std::function<bool()>& done, float limit) {
  // `done` is asked before each step and once more for the result, so it should not change
  // anything. A limit of 0 just asks.
  for (int frames = FramesIn(limit); frames > 0 && !done(); --frames) Step();
  return done();
}

void Game::Tap(Vec2 point, float duration) {
  phone.Press(0, point);
  Run(duration);
  phone.Release(0, point);
  // One more frame, so that the game runs with the finger lifted before the caller looks.
  Step();
}

bool Game::Tap(std::string_view button) {
  const std::optional<Vec2> point = Reach(Shown(button));
  if (point) Tap(*point);
  return point.has_value();
}

void Game::Pinch(Vec2 centre, float pixels, float duration) {
  const int frames = FramesIn(duration);
  const auto place = [&](int finger, int frame) {
    // The distance of each finger from the centre, never under 20: 60 pixels take it from 20 to
    // 80, and -60 from 80 to 20. `duration` must come to at least one frame, since the frame count
    // divides.
    const float reach = 20 + std::max(-pixels, 0.0f) + pixels * float(frame) / float(frames);
    return centre + Vec2(finger == 0 ? -reach : reach, 0);
  };
  for (const int finger : {0, 1}) phone.Press(finger, place(finger, 0));
  for (int frame = 1; frame <= frames; ++frame) {
    Step();
    for (const int finger : {0, 1}) phone.Move(finger, place(finger, frame));
  }
  for (const int finger : {0, 1}) phone.Release(finger, place(finger, frames));
  Step();
}

void Game::Resize(Int2 screenSize) {
  Screen::Resize(screenSize, DpiOf(screenSize));
}

std::optional<GameState> Game::State() {
  const auto controller = InScene<IGameStateController>();
  return controller ? std::optional(controller->GetGameState()) : std::nullopt;
}

int Game::Level() {
  return Global<ILevelSupplier>()->LevelId();
}

SceneObject* Game::Shown(std::string_view name) {
  for (Canvas* canvas : Roster<Canvas>::All()) {
    if (SceneObject* found = FindActive(canvas->Object(), name)) return found;
  }
  return nullptr;
}

Vec2 Game::ScreenPointOf(const SceneObject& widget) {
  return widget.FindInParents<Canvas>()->WorldCamera().WorldToScreen(widget.Position());
}

std::optional<Vec2> Game::Reach(const SceneObject* widget) {
  if (widget == nullptr) return std::nullopt;
  const Vec2 point = ScreenPointOf(*widget);
  const auto hits = Pointer::Raycast(point);
  if (hits.empty() || IsCovered(point)) return std::nullopt;
  // The topmost hit may be a part of the widget, such as a label on a button, so its parents are
  // searched too. A hit that doesn't lead up to the widget means that something else would get the
  // touch.
  for (const SceneObject* hit = hits.front().Get(); hit != nullptr; hit = hit->Parent()) {
    if (hit == widget) return point;
  }
  return std::nullopt;
}

bool Game::IsCovered(Vec2 point) {
  const Desktop::AdStage& stage = phone.Sdks().stage;
  for (const auto format : {Platform::AdFormat::Banner, Platform::AdFormat::Mrec}) {
    if (const auto rect = stage.ViewRect(format); rect && rect->Contains(point)) return true;
  }
  // These take the touch wherever it lands, while the views above cover just their own rectangles.
  return stage.IsAskingConsent() || stage.CardFormat();
}

}  // namespace Testing
