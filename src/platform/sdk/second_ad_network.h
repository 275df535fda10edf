#pragma once

#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/sdk/ad_report.h"

namespace Platform {

/// The second advertising network. It hands out each advertisement as an object, and letting go of the object
/// destroys the advertisement. Main thread only.
class SecondAdNetwork {
 public:
  enum class Preset { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Centre };

  /// A preset, or a view's top-left corner in dp.
  using Place = std::variant<Preset, Engine::Int2>;

  /// Extra parameters of a request.
  using Extras = std::map<std::string, std::string>;

  /// Whether each mediation adapter is ready, by name.
  using AdapterStates = std::map<std::string, bool>;

  struct Audience {
    std::optional<bool> childDirected;  ///< Empty: not said.
    std::vector<std::string> testDeviceIds;
  };

  /// A loaded full-screen advertisement. It can be shown once.
  class Ad {
   public:
    virtual ~Ad() = default;

    virtual void SetListener(AdListener listener) = 0;
    /// How the request was answered, for the log.
    virtual std::string Response() const = 0;
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
  };

  /// A banner as wide as the screen, or a medium rectangle. It is seen once it has loaded, unless hidden.
  class View {
   public:
    virtual ~View() = default;

    virtual void SetListener(AdListener listener) = 0;
    virtual void Load(const Extras& extras) = 0;
    virtual void SetVisible(bool isVisible) = 0;
    virtual void Move(Place place) = 0;
  };

  /// Gets the advertisement or an error. A faulty network gives neither.
  using LoadCallback = std::function<void(std::unique_ptr<Ad> ad, const std::string& error)>;

  virtual ~SecondAdNetwork() = default;

  /// Applies to loads and listeners, not to the end of Initialize.
  virtual void CallBackOnMainThread() = 0;
  /// Asks for the application to be paused while it is covered, where that doesn't happen anyway.
  virtual void PauseWhileCovered() = 0;
  virtual void SetAudience(const Audience& audience) = 0;

  /// `done` may be called on any thread.
  virtual void Initialize(std::function<void(const AdapterStates&)> done) = 0;

  virtual void Load(AdFormat format, const std::string& unitId, LoadCallback done) = 0;
  virtual std::unique_ptr<View> CreateView(AdFormat format, const std::string& unitId, Place place) = 0;
};

}  // namespace Platform
