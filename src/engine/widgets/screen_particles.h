#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/widgets/graphic.h"

namespace Engine {

/// A burst of little pictures among the widgets, each time its object is enabled. They start anywhere in its
/// rectangle and run on game time.
class ScreenParticles final : public Graphic {
 public:
  /// A pair is the range that each particle draws its own value from.
  struct Settings {
    std::shared_ptr<const Texture> texture;
    std::vector<Color> colors{kWhite};
    int count = 20;
    float emitSeconds = 0;    ///< The births are spread over this time.
    Vec2 lifetime{1, 1};      ///< Seconds.
    Vec2 size{64, 64};        ///< Units.
    Vec2 speed{300, 600};     ///< Units a second.
    Vec2 direction{0, 360};   ///< Degrees anticlockwise from the right.
    Vec2 spin{0, 0};          ///< Degrees a second.
    float flutter = 0;        ///< Turns a second about its own axis, like a scrap of paper.
    float gravity = 0;        ///< Units a second squared, downwards.
    float drag = 2;           ///< How fast its speed dies away, a second.
    Ref<SceneObject> target;  ///< If set, each ends its life by flying there; otherwise it fades out.
  };

  explicit ScreenParticles(Settings settings) : Graphic(kWhite), settings(std::move(settings)) {}

  /// Once a burst, never inside the call that enabled it.
  Event<> OnLastParticleFinished;

  void Paint(const Brush& brush) const override;

 private:
  struct Particle {
    float birth;
    float lifetime;
    Vec2 start;
    Vec2 velocity;
    float size;
    float spin;
    float phase;  ///< Of its spin and its flutter, in degrees.
    Color color;
  };

  void OnEnable() override;
  void OnUpdate() override;

  Vec2 PositionOf(const Particle& particle, float age) const;

  Settings settings;
  std::vector<Particle> particles;
  float elapsed = 0;
  bool playing = false;
};

}  // namespace Engine
