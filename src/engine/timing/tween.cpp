/*
 * Keeps the playing timelines in one shared list, which owns them, while a Tween holds only a weak
 * reference. Dropping a Tween therefore doesn't stop its animation, and changing one that has gone
 * does nothing. Tweens::Advance steps the list each frame and then erases what has ended. A
 * Sequence takes over the tracks of the tweens added to it.
 */
#include "engine/timing/tween.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/timing/time.h"
#include "engine/timing/timeline.h"

namespace Engine {
namespace {

struct Playing {
  std::vector<std::shared_ptr<Timeline>> timelines;
};

/// Leaves out the tweens that `visit` itself starts.
template <class Visit>
void ForEachPlaying(Visit visit) {
  const auto& timelines = Shared<Playing>().timelines;
  // A visit may start tweens and make the vector move, so this goes by index, up to the count at
  // the start.
  for (size_t i = 0, count = timelines.size(); i < count; ++i) {
    if (timelines[i]->IsPlaying()) visit(*timelines[i]);
  }
}

}  // namespace

template <class Change>
Tween& Tween::Edit(Change change) {
  // The lock also keeps the timeline alive while `change` runs, even if a callback clears the
  // list.
  if (const auto live = timeline.lock()) change(*live);
  return *this;
}

Tween::Tween(const Tracked& target)
    : timeline(Shared<Playing>().timelines.emplace_back(std::make_shared<Timeline>())) {
  timeline.lock()->target = target.Lifetime();
}

Tween::Tween(const Tracked& target, float seconds, std::function<Pose()> begin) : Tween(target) {
  Edit([&](Timeline& t) {
    // A negative length counts as 0, so the tween reaches its end as soon as any delay is over.
    t.duration = std::max(seconds, 0.0f);
    // The track has a target of its own, so in a sequence it stops being posed when that one goes,
    // while the others play on.
    t.tracks.push_back({.target = t.target, .duration = t.duration, .begin = std::move(begin)});
  });
}

Tween& Tween::SetEase(Ease ease) {
  return Edit([&](Timeline& t) {
    // On a sequence this replaces the ease of the tracks added so far; later ones bring their own.
    for (Timeline::Track& track : t.tracks) track.ease = ease;
  });
}

Tween& Tween::SetDelay(float seconds) {
  return Edit([&](Timeline& t) { t.delay = seconds; });
}

Tween& Tween::SetLoops(int cycles, LoopType type) {
  return Edit([&](Timeline& t) {
    // Every negative count becomes kForever, the one value that Timeline checks for.
    t.cycles = cycles < 0 ? kForever : std::max(cycles, 1);
    t.loopType = type;
  });
}

Tween& Tween::SetUnscaled(bool unscaled) {
  return Edit([&](Timeline& t) { t.unscaled = unscaled; });
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  return Edit([&](Timeline& t) { t.onUpdate = std::move(callback); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  return Edit([&](Timeline& t) { t.onComplete = std::move(callback); });
}

void Tween::Kill() {
  // This only marks it. The list is left alone, so a callback may call Kill while the tweens are
  // being stepped.
  Edit([](Timeline& t) { t.ended = true; });
}

void Tween::Complete() {
  Edit([](Timeline& t) { t.Complete(); });
}

bool Tween::IsPlaying() const {
  const auto live = timeline.lock();
  return live && live->IsPlaying();
}

// After a tween of 1 s, one of 0.5 s starts at 1 and the sequence lasts 1.5 s. A Join that follows
// starts at 1 too.
Sequence& Sequence::Append(const Tween& tween) {
  Edit([](Timeline& t) { t.lastAppend = t.duration; });
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  // The tween ends as an animation of its own. One that has already gone adds nothing.
  if (const auto part = tween.timeline.lock()) Edit([&](Timeline& t) { t.Absorb(*part, t.lastAppend); });
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Edit([&](Timeline& t) {
    // A Join after this starts with the interval, not after it.
    t.lastAppend = t.duration;
    t.duration += seconds;
  });
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  Edit([&](Timeline& t) {
    for (Timeline::Track& track : t.tracks) track.start += seconds;
    // Moves along with the tracks, so a later Join still lines up with the tween appended last.
    t.lastAppend += seconds;
    t.duration += seconds;
  });
  return *this;
}

namespace Tweens {

void Kill(const Tracked& target) {
  // Only playing timelines are visited, so assigning false to the others revives none that had
  // ended.
  ForEachPlaying([&](Timeline& t) { t.ended = t.target == target.Lifetime(); });
}

void Complete(const Tracked& target) {
  ForEachPlaying([&](Timeline& t) {
    if (t.target == target.Lifetime()) t.Complete();
  });
}

void Advance() {
  ForEachPlaying([](Timeline& t) {
    // Each tween has its own guard, so an error in one doesn't keep the rest from moving.
    Log::Guard("Tween", [&] { t.Advance(t.unscaled ? Time::RealDelta() : Time::Delta()); });
  });
  std::erase_if(Shared<Playing>().timelines, [](const auto& t) { return !t->IsPlaying(); });
}

void KillAll() {
  // No callback is called, and every Tween that referred to one of these becomes empty.
  Shared<Playing>().timelines.clear();
}

}  // namespace Tweens
}  // namespace Engine
