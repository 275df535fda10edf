#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "platform/web.h"

namespace Brokkel {

/// Fetches a hosted sheet's CSV export and takes it apart.
class GetTextCSV {
 public:
  /// Turns a sheet's edit address into its export address. Throws std::invalid_argument if it lacks the
  /// document's id or the sheet's.
  static std::string FixUrlV2(std::string_view url);

  /// Ends when `result` is complete, whether it succeeded or not. This object must outlast it.
  Routine LoadCSVByUrlTask_IE(std::string uri);

  /// The rows that aren't empty. Quotes, commas and line breaks inside a field stay masked until GetColumns.
  /// Full-width punctuation gets a blank beside it, where a label can wrap.
  static std::vector<std::string> GetLines(std::string text);

  /// The fields of a row from GetLines, trimmed.
  static std::vector<std::string> GetColumns(std::string_view line);

  std::shared_ptr<Platform::WebRequest> result;  ///< Of the last load.
};

}  // namespace Brokkel
