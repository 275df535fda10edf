#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Platform {

/// Messages that the device shows at a set time, whether or not the game is running. Main thread only.
class Notifications {
 public:
  enum class Importance { Default, High };
  enum class Permission { NotRequested, Pending, Allowed, Denied };

  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
  };

  struct Message {
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;
    std::optional<std::string> smallIcon;
    std::optional<std::string> largeIcon;
    std::optional<std::string> intentData;  ///< Handed back when the message opens the game.
    std::optional<std::chrono::seconds> repeatInterval;
  };

  virtual ~Notifications() = default;

  virtual void RegisterChannel(const Channel& channel) = 0;

  virtual void RequestPermission() = 0;
  /// How the last request stands.
  virtual Permission GetPermission() const = 0;

  /// May throw.
  virtual void Schedule(const Message& message, const std::string& channelId) = 0;
  virtual void CancelAll() = 0;

  /// The intent data of the message that last opened the game.
  virtual std::optional<std::string> OpeningIntentData() const = 0;
};

}  // namespace Platform
