#pragma once

namespace Engine::Render {

/// Decides whether a software rasteriser has time for multisampling, which about doubles its work. It goes
/// by runs of frames, so that a stall or one blast changes nothing.
class SmoothingBudget {
 public:
  bool Affords() const { return affords; }

  void Note(float frameSeconds) {
    if (affords ? frameSeconds > kTooSlow : frameSeconds < kFastEnough) ++votesForChange;
    if (++frames < kRunLength) return;
    if (votesForChange > kRunLength * 2 / 3) affords = !affords;
    frames = votesForChange = 0;
  }

 private:
  static constexpr int kRunLength = 30;
  static constexpr float kTooSlow = 0.03f;      ///< Seconds.
  static constexpr float kFastEnough = 0.012f;  ///< Well under half of that, or it would switch to and fro.

  bool affords = true;
  int frames = 0;
  int votesForChange = 0;
};

}  // namespace Engine::Render
