/*
 * Collects scheduled messages in memory and writes the whole list as JSON from Step, once for
 * however many changes came since the last one. A channel has to be registered before Schedule
 * names it.
 */
#include "desktop/sdk/notifications_stand_in.h"

#include <fstream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace Desktop {

void NotificationsStandIn::Schedule(const Message& message, const std::string& channelId) {
  // Checked before anything changes, so a refused message leaves the list as it was.
  if (std::ranges::count(channels, channelId, &Channel::id) == 0)
    throw std::invalid_argument("There is no notification channel " + channelId);
  pending.push_back({message, channelId});
  hasChanged = true;
}

void NotificationsStandIn::CancelAll() {
  pending.clear();
  // Set even if nothing was pending, so that the list an earlier run left in the file is replaced
  // by an empty one.
  hasChanged = true;
}

void NotificationsStandIn::Step() {
  if (permission == Permission::Pending) permission = Permission::Allowed;
  if (std::exchange(hasChanged, false) && !dataFolder.empty()) Write();
}

void NotificationsStandIn::Write() const {
  auto list = nlohmann::json::array();
  for (const auto& [message, channelId] : pending) {
    const std::tm local = fmt::localtime(std::chrono::system_clock::to_time_t(message.fireTime));
    list.push_back({{"channel", channelId},
                    {"time", fmt::format("{:%F %T}", local)},
                    {"title", message.title},
                    {"text", message.text}});
  }
  // Every start writes it afresh, so it isn't worth a frame's wait for the disk.
  const std::filesystem::path file = dataFolder / "notifications.json";
  std::ofstream stream(file);
  stream << list.dump(2) << '\n' << std::flush;
  // The flush above pushes the text out first, so that a failed write shows in the stream's state
  // here.
  if (!stream) Engine::Log::Warning("{} can't be written", file.string());
}

}  // namespace Desktop
