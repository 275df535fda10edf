#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform {

/// The measurement partner, who ties revenue to the campaign that brought the player. Any thread may call it.
class Measurement {
 public:
  /// Texts by name, in the order they are sent.
  using Values = std::vector<std::pair<std::string, std::string>>;

  /// The partner's codes for the mediation platforms.
  enum class Mediator { Admob = 1, IronSource = 2, Applovin = 3 };

  struct Revenue {
    std::string network;
    Mediator mediator = Mediator::Admob;
    std::string currency;
    double amount = 0;
  };

  /// Is told, on any thread, where the installation or this start came from.
  class ConversionListener {
   public:
    virtual ~ConversionListener() = default;

    virtual void onConversionDataSuccess(const std::string& data) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& data) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
  };

  virtual ~Measurement() = default;

  virtual void SetDebugLogging(bool isOn) = 0;
  /// `listener` may be null. If not, it must last for the rest of the run.
  virtual void Initialize(const std::string& key, const std::string& appId, ConversionListener* listener) = 0;
  virtual void Start() = 0;

  /// May be empty.
  virtual std::string InstallationId() const = 0;

  virtual void Send(const std::string& event, const Values& values) = 0;
  virtual void SendRevenue(const Revenue& revenue, const Values& extras) = 0;

  virtual void WriteLog(const std::string& tag, const std::string& text) = 0;
  /// Reads what a ConversionListener was given.
  virtual Values Parse(const std::string& data) const = 0;
};

}  // namespace Platform
