#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/timing/tween.h"

namespace Brokkel {

/// The cover that hides a change of scene. Needs an alpha group on its object. It fades in real time.
class SceneTransition final : public Component {
 public:
  /// FadeIn is fully shown, FadeOut hidden.
  enum class State { FadeIn, FadeOut, Fading };

  void FadeIn(float fadeTime);
  void FadeOut(float fadeTime);
  State CurrentState() const { return state; }

 private:
  Tween& Fade(float alpha, float seconds, Ease ease);

  State state = State::FadeIn;
  Tween fade;
};

}  // namespace Brokkel
