#pragma once

#include <map>

#include "core/data/sound_data_so.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/roster.h"
#include "tests/support/game/game.h"

namespace Testing {

/// Hears the sounds that begin, by their keys, and measures how far the camera is shaken, for as long as it
/// lives.
class Witness {
 public:
  explicit Witness(Game& game) {
    game.onFrame.Subscribe(listener, [this](double) {
      Listen();
      shake = std::max(shake, Shake());
    });
  }

  std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }
  /// The most since the last call, in radians near enough.
  float TakeShake() { return std::exchange(shake, 0.0f); }

 private:
  void Listen() {
    for (const auto& child : ServiceContainer::Global().Object().Children()) {
      const auto* source = child->Find<AudioSource>();
      if (source == nullptr) continue;
      auto& [wasPlaying, clip] = last[source];
      if (source->IsPlaying() && (!wasPlaying || clip != source->Clip()))
        sounds.push_back(KeyOf(source->Clip()));
      wasPlaying = source->IsPlaying();
      clip = source->Clip();
    }
  }

  static std::string KeyOf(const std::shared_ptr<const AudioClip>& clip) {
    for (const auto& sound : Core::Data::SoundDataSO::Instance().sounds)
      if (sound.clip == clip) return sound.name;
    return "?";
  }

  /// The angle between the camera and the view that it would show unshaken.
  static float Shake() {
    const auto cameras = Roster<VirtualCamera>::All();
    if (cameras.empty()) return 0;
    const Quat unshaken = std::ranges::max(cameras, {}, &VirtualCamera::Priority)->CurrentView().rotation;
    const Quat shown = Camera::Main()->Object().Rotation();
    float apart = 0;
    for (const Vec3 axis : {Vec3(0, 0, 1), Vec3(0, 1, 0)})
      apart += glm::distance(shown * axis, unshaken * axis);
    return apart;
  }

  const Tracked listener;
  std::map<const AudioSource*, std::pair<bool, std::shared_ptr<const AudioClip>>> last;
  std::vector<std::string> sounds;
  float shake = 0;
};

}  // namespace Testing
