#pragma once

#include <filesystem>
#include <vector>

#include "platform/notifications.h"

namespace Desktop {

/// Lists what is scheduled in the data folder's notifications.json, and shows nothing. Like a phone, it
/// refuses a message for a channel that it doesn't know.
class NotificationsStandIn final : public Platform::Notifications {
 public:
  struct Scheduled {
    Message message;
    std::string channelId;
  };

  explicit NotificationsStandIn(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

  /// What this run has scheduled.
  const std::vector<Scheduled>& Pending() const { return pending; }
  const std::vector<Channel>& Channels() const { return channels; }

  /// Grants a pending permission, and writes the file if the list has changed.
  void Step();

  void RegisterChannel(const Channel& channel) override { channels.push_back(channel); }
  void RequestPermission() override { permission = Permission::Pending; }
  Permission GetPermission() const override { return permission; }
  void Schedule(const Message& message, const std::string& channelId) override;
  void CancelAll() override;
  std::optional<std::string> OpeningIntentData() const override { return std::nullopt; }

 private:
  void Write() const;

  std::filesystem::path dataFolder;
  std::vector<Channel> channels;
  std::vector<Scheduled> pending;
  Permission permission = Permission::NotRequested;
  bool hasChanged = false;
};

}  // namespace Desktop
