/*
 * Turns elapsed time into a cycle and a time within it, and poses each track for that moment.
 * Advance goes through Show to PoseTracks, and Complete jumps to the end the same way.
 */
#include "engine/timing/timeline.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr double kTolerance = 1e-5;

}  // namespace

void Timeline::Advance(float seconds) {
  elapsed += seconds;
  const double played = elapsed - delay;
  if (played < 0) return;

  // Three cycles of 0.5 s end at 1.5 s. A finite timeline of no duration completes at once, and an
  // endless one shows nothing, which keeps the division below clear of zero.
  if (cycles != Tween::kForever && played + kTolerance >= double(duration) * cycles) {
    Complete();
  } else if (duration > 0) {
    // At 1.2 s with a duration of 0.5 s, this shows cycle 2 at 0.2 s.
    Show(long(played / duration), float(std::fmod(played, duration)));
  }
}

void Timeline::Complete() {
  if (!IsPlaying() || cycles == Tween::kForever) return;
  // Set before the callbacks, so one that calls Complete again returns at once.
  ended = true;
  // With two Yoyo cycles the last is cycle 1, which runs backwards and so ends at time 0.
  Show(cycles - 1, duration);
  if (onComplete) onComplete();
}

void Timeline::Absorb(Timeline& other, float start) {
  other.ended = true;
  for (Track& track : other.tracks) {
    track.start += start + other.delay;
    tracks.push_back(std::move(track));
  }
  duration = std::max(duration, start + other.delay + other.duration);
}

void Timeline::Show(long cycle, float time) {
  // Finish the last cycle first, or a track that isn't due yet in the new one would stay short of its end.
  if (cycle != shownCycle && loopType == LoopType::Restart) PoseTracks(duration);
  shownCycle = cycle;

  const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
  PoseTracks(backwards ? duration - time : time);
  if (onUpdate) onUpdate();
}

void Timeline::PoseTracks(float time) {
  for (Track& track : tracks) {
    if (time < track.start || !track.target.IsAlive()) continue;
    // A track without length is over as soon as it starts, so the share never divides by zero. The
    // test against the whole duration brings the last track to its end even if the sum was rounded
    // up.
    const bool over = time >= track.start + track.duration || time >= duration;
    const float share = over ? 1 : (time - track.start) / track.duration;
    if (share == track.shown) continue;

    // Begun only when first due, so it starts from what earlier tracks have left.
    if (!track.pose) track.pose = track.begin();
    track.shown = share;
    track.pose(Evaluate(track.ease, share));
  }
}

}  // namespace Engine
