#pragma once

#include <functional>
#include <vector>

#include "engine/timing/tween.h"

namespace Engine {

/// What a Tween refers to: one track for a plain tween, several for a sequence. Times are in seconds.
struct Timeline {
  struct Track {
    Watch target;
    float start = 0;
    float duration = 0;
    Ease ease = kDefaultEase;
    std::function<Tween::Pose()> begin;
    Tween::Pose pose;  ///< Empty until the track has begun.
    float shown = -1;  ///< The share of its time that it was last posed at.
  };

  bool IsPlaying() const { return !ended && target.IsAlive(); }

  void Advance(float seconds);
  void Complete();

  /// Takes over the tracks of `other`, which ends, and plays them from `start` on.
  void Absorb(Timeline& other, float start);

  Watch target;
  std::vector<Track> tracks;
  float duration = 0;  ///< Of one cycle.
  float lastAppend = 0;
  float delay = 0;
  int cycles = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool ended = false;
  double elapsed = 0;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

 private:
  void Show(long cycle, float time);
  void PoseTracks(float time);

  long shownCycle = 0;
};

}  // namespace Engine
