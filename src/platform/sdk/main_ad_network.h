#pragma once

#include <variant>

#include "engine/base/color.h"
#include "platform/sdk/ad_report.h"

namespace Platform {

/// The main advertising network. It keeps one advertisement of each format. Any thread may call it, and it
/// calls back on a thread of its own.
class MainAdNetwork {
 public:
  enum class Preset {
    TopLeft,
    TopCentre,
    TopRight,
    Centred,
    CentreLeft,
    CentreRight,
    BottomLeft,
    BottomCentre,
    BottomRight
  };

  /// A preset, or a view's top-left corner in dp.
  using Place = std::variant<Preset, Engine::Vec2>;

  virtual ~MainAdNetwork() = default;

  /// Each replaces the one before, and may be empty.
  virtual void SetOnInitialized(std::function<void()> callback) = 0;
  virtual void SetListener(AdListener listener) = 0;

  virtual void SetUserId(const std::string& id) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;

  /// For the full-screen formats. What was loaded can be shown once.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;

  /// For the banner and the rectangle. A view loads by itself, and is seen only after Show.
  virtual void CreateView(AdFormat format, const std::string& unitId, Place place) = 0;
  virtual void MoveView(AdFormat format, const std::string& unitId, Place place) = 0;
  virtual void HideView(AdFormat format, const std::string& unitId) = 0;
  virtual void DestroyView(AdFormat format, const std::string& unitId) = 0;

  /// A full-screen show is given the next number of its format, which its reports carry (AdReport::show).
  virtual void Show(AdFormat format, const std::string& unitId) = 0;

  virtual void SetBannerOption(const std::string& unitId, const std::string& key,
                               const std::string& value) = 0;
  virtual void SetBannerBackground(const std::string& unitId, Engine::Color color) = 0;
  virtual void SetBannerWidth(const std::string& unitId, float pixels) = 0;
};

}  // namespace Platform
