#pragma once

#include <filesystem>

#include "desktop/sdk/local_ad.h"
#include "platform/sdk/remote_values.h"

namespace Desktop {

/// A server that is the flat JSON object in the data folder's remote_config.json. Without the file it has no
/// values; with a malformed one a fetch fails.
class RemoteValuesStandIn final : public Platform::RemoteValues {
 public:
  RemoteValuesStandIn(const SdkContext& context, std::filesystem::path dataFolder)
      : context(context), dataFolder(std::move(dataFolder)) {}

  void SetDefaults(const std::map<std::string, std::string>& values, std::function<void()> done) override;
  void Fetch(std::chrono::seconds cacheAge, std::function<void(Outcome)> done) override;
  FetchStatus LastFetch() const override;
  void Activate(std::function<void()> done) override;
  Value Read(const std::string& key) const override;

 private:
  using Table = std::map<std::string, std::string>;

  std::optional<Table> AskServer() const;

  SdkContext context;
  std::filesystem::path dataFolder;

  mutable std::mutex mutex;
  FetchStatus status;
  Table defaults;
  Table fetched;
  Table active;
};

}  // namespace Desktop
