#pragma once

namespace Engine {

/// How long the save waits on its file, in seconds of real time. No frame ever waits: these are the start,
/// before the first frame, and a thread of the save's own.
struct SaveTiming {
  float retrySeconds = 1;  ///< Between tries to store what a full disk or another program's lock held back.
  float startWaitSeconds = 1;  ///< At most, at the start, for another program to let the file be read whole.
};

}  // namespace Engine
