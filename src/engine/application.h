#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/audio/mixer.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/shared.h"
#include "engine/storage/save_timing.h"
#include "engine/timing/time.h"

namespace Engine {

/// One run of a game: it owns all of the engine's state and steps it a frame at a time. Only one exists at
/// once, and it leaves nothing behind. The thread that makes it is the main thread.
class Application {
 public:
  struct Settings {
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;  ///< Where the player's files go. Empty: nothing is stored.
    Int2 screenSize{1080, 1920};       ///< Pixels.
    float screenDpi = 480;
    uint64_t seed = 1;
    Time::WallClock wallClock;     ///< Empty: the system's.
    float maxFrameSeconds = 0.1f;  ///< A longer frame counts as this long, so that a stall isn't a jump.
    bool lockstep = false;         ///< Background loads take exactly one frame, which makes a run repeatable.
    AudioOutput audioOutput = AudioOutput::None;
    SaveTiming saveTiming;
  };

  explicit Application(Settings settings);
  /// Quits, if that hasn't happened yet, and destroys every object.
  ~Application();

  static Application& Current();

  const Settings& GetSettings() const { return settings; }

  /// Runs one frame that lasts so many real seconds. Does nothing while paused or after quitting.
  void Step(float seconds);

  /// Raised at the point in each frame when it is to be drawn. With no subscriber, drawing is off.
  Event<>& OnDraw() { return onDraw; }

  /// A change is announced to every enabled component.
  void SetPaused(bool isPaused);
  bool IsPaused() const { return paused; }

  /// Announces the end of the run, once.
  void Quit();

  /// The frames a second that the host should aim for.
  int TargetFrameRate() const { return targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

 private:
  Settings settings;
  SharedState shared;
  Event<> onDraw;
  int targetFrameRate = 30;
  bool paused = false;
  bool hasQuit = false;
};

}  // namespace Engine
