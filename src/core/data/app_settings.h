#pragma once

#include <string>

#include "core/prelude.h"

namespace Brokkel::Core::Data {

/// The addresses and names that tie a build to its publisher.
struct AppSettings {
  /// From settings.json under the asset folder. Throws DataError if that is missing or malformed.
  static const AppSettings& Get();

  std::string packageId;
  std::string storeAddress;      ///< The store's details page, without its query.
  std::string feedbackEndpoint;  ///< Empty: feedback is not sent.
  std::string supportAddress;
  std::string fileSharingHost;
  std::string spreadsheetHost;
  std::string torchPluginClass;
};

}  // namespace Brokkel::Core::Data
