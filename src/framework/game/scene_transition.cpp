#include "framework/game/scene_transition.h"

#include "engine/scene/scene_object.h"

namespace Brokkel {

void SceneTransition::FadeIn(float fadeTime) {
  Object().SetActive(true);
  Fade(1, fadeTime, Ease::InCubic).OnComplete([this] { state = State::FadeIn; });
}

void SceneTransition::FadeOut(float fadeTime) {
  Fade(0, fadeTime, Ease::OutCubic).OnComplete([this] {
    state = State::FadeOut;
    Object().SetActive(false);
  });
}

Tween& SceneTransition::Fade(float, float seconds, Ease ease) {
  state = State::Fading;
  // A fade-out left to finish would switch the cover off in the middle of the next load.
  fade.Kill();
  fade = Tween(*this, seconds, [] { return [](float) {}; });
  return fade.SetEase(ease).SetUnscaled();
}

}  // namespace Brokkel
