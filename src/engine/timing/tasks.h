#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/timing/routine.h"

/// Work on the frame loop that belongs to no component. An error ends the task and is logged.
namespace Engine::Tasks {

/// Runs `routine` up to its first wait. It lasts until it ends or `owner` goes. Main thread only.
RoutineHandle Start(const Tracked& owner, Routine routine);

/// Runs `action` on the main thread, with the next routines. Any thread.
void Post(std::function<void()> action);

/// Runs `action` at once if this is the main thread, and posts it if not.
void OnMainThread(std::function<void()> action);

/// Runs `action` on the main thread after so much game time. Any thread.
void After(float seconds, std::function<void()> action);

bool IsMainThread();

/// Makes the calling thread the main one.
void ClaimMainThread();

/// The frame's step that runs what was posted.
void RunPosted();

}  // namespace Engine::Tasks
