#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/boot.h"
#include "core/enums.h"
#include "desktop/phone.h"
#include "engine/base/files.h"
#include "framework/services/service_container.h"

namespace Testing {

using namespace Brokkel;

/// The whole game on a phone without a window, at sixty frames a second and as fast as it will go. It can be
/// looked at freely, but acted on only through touches.
class Game {
 public:
  struct Settings {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder = ProgramFolder() / "assets";
    uint64_t seed = 1;
    Int2 screenSize{540, 960};
    Desktop::SdkScript sdkScript;
    App::Options options;
    Engine::SaveTiming saveTiming;
    /// Called before the game boots, when the stores can already be filled.
    std::function<void()> beforeBoot;
  };

  explicit Game(const Settings& settings);

  Desktop::Phone& GetPhone() { return phone; }

  void Step(int frames = 1);
  void Run(float duration);
  /// Steps until `done` holds, for at most `limit` seconds. Returns whether it came to hold.
  bool RunUntil(const std::function<bool()>& done, float limit = 10);

  /// Since the start, with the time spent behind advertisements.
  double Seconds() const { return seconds; }

  /// With the wall time that the frame took, in milliseconds.
  Event<double> onFrame;

  // Touching

  void Tap(Vec2 point, float duration = 0.05f);
  /// Taps the button of that name if a finger could reach it. Returns whether it did.
  bool Tap(std::string_view button);
  /// Two fingers move apart, or together, by so many pixels each.
  void Pinch(Vec2 centre, float pixels, float duration);
  static void Resize(Int2 screenSize);

  // Looking

  template <class Service>
  static Ref<Service> Global() {
    return ServiceContainer::Global().Get<Service>();
  }
  template <class Service>
  static Ref<Service> InScene() {
    return ServiceContainer::Scene().TryGet<Service>();
  }

  /// None on the splash screen.
  static std::optional<GameState> State();
  static int Level();

  /// The widget of that name, if it is active.
  static SceneObject* Shown(std::string_view name);
  static Vec2 ScreenPointOf(const SceneObject& widget);
  /// Where to tap a widget, unless something lies over it.
  std::optional<Vec2> Reach(const SceneObject* widget);
  /// Whether an advertisement or the consent form would get a touch there.
  bool IsCovered(Vec2 point);

 private:
  double seconds = 0;
  Desktop::Phone phone;
};

}  // namespace Testing
