#include "engine/application.h"

#include <algorithm>
#include <utility>

#include <malloc.h>

#include "engine/base/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/resources/background_work.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/timing/scheduler.h"
#include "engine/timing/tasks.h"
#include "engine/timing/tween.h"
#include "engine/widgets/pointer.h"

namespace Engine {
namespace {

/// A frame that breaks a building makes and frees thousands of meshes, colliders and lists of debris. The C
/// library hands large blocks, and the free top of its heap, back to the system, and so each later frame
/// that wants them again waits on the system to map and clear fresh pages: half a millisecond for the
/// debris of one blast. A game keeps what it once needed.
void KeepTheHeap() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace

Application::Application(Settings initial) : settings(std::move(initial)) {
  KeepTheHeap();
  Shared<Application*>() = this;
  Tasks::ClaimMainThread();
  Random::Seed(settings.seed);
  Time::SetWallClock(settings.wallClock);
  Screen::Resize(settings.screenSize, settings.screenDpi);
  Shared<Mixer>().Open(settings.audioOutput);
}

Application::~Application() {
  Quit();
  BackgroundWork::Collect(true);
  Shared<World>().DestroyEverything();
  Shared<Scheduler>().StopAll();
  Tweens::KillAll();
}

Application& Application::Current() {
  return *Shared<Application*>();
}

void Application::Step(float seconds) {
  if (paused || hasQuit) return;
  World& world = Shared<World>();
  Scheduler& scheduler = Shared<Scheduler>();

  Time::Advance(std::clamp(seconds, 0.0f, settings.maxFrameSeconds));
  Input::BeginFrame();
  Pointer::Dispatch();

  BackgroundWork::Collect(settings.lockstep);
  Scenes::ActivateLoaded();
  world.RunFirstFrames();

  Physics::Advance(Time::Delta());
  world.RunUpdates();
  Tasks::RunPosted();
  scheduler.ResumeDue();
  Tweens::Advance();

  // Whatever woke during the frame is set up before it is first seen.
  world.RunFirstFrames();
  world.RunLateUpdates();
  ParticleSystem::AdvanceAll(Time::Delta());

  onDraw.Raise();
  scheduler.ResumeEndOfFrame();
  world.FinishDestruction();
}

void Application::SetPaused(bool isPaused) {
  if (std::exchange(paused, isPaused) == isPaused) return;
  if (paused) Input::CancelAll();
  Shared<Mixer>().SetPaused(paused);
  Shared<World>().AnnouncePause(paused);
}

void Application::Quit() {
  if (!std::exchange(hasQuit, true)) Shared<World>().AnnounceQuit();
}

}  // namespace Engine
