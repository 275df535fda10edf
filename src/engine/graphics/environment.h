#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace Engine {

/// The sky, the haze and the light of the world that the main camera shows.
class Environment final : public Component {
 public:
  struct Settings {
    Color zenith = Color::Hex(0x3f9bf0);
    Color haze = Color::Hex(0xd3ecfb);  ///< The sky at the horizon and below it, and what far things fade to.
    float hazeStart = 200;              ///< Units in front of the camera.
    float hazeEnd = 900;

    Vec3 sunDirection{0.45f, -0.78f, 0.43f};  ///< The way its light travels, of any length.
    Color sun{0.54f, 0.48f, 0.36f};           ///< Added to the fill on a face that looks straight at the sun.
    Color fill{0.62f, 0.66f, 0.76f};          ///< From the sky: all the light that there is in a shadow.

    /// What stands in this box casts a shadow, which may fall outside it. The tighter, the sharper.
    std::optional<Bounds> shadowVolume;
  };

  explicit Environment(const Settings& settings) : settings(settings) {}

  /// The settings of the newest enabled environment, or the defaults if there is none.
  static Settings Current() {
    const auto all = Roster<Environment>::All();
    return all.empty() ? Settings() : all.back()->settings;
  }

  const Settings& GetSettings() const { return settings; }
  void SetSettings(const Settings& newSettings) { settings = newSettings; }

 private:
  void OnEnable() override { Roster<Environment>::Join(*this); }
  void OnDisable() override { Roster<Environment>::Leave(*this); }

  Settings settings;
};

}  // namespace Engine
