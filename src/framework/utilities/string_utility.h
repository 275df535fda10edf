#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/color.h"

namespace Brokkel::StringUtility {

// Each of these wraps a text in one of a label's tags.

/// Alpha is dropped.
std::string ToColorString(std::string_view value, Color color);
std::string ToColorString(std::string_view value, std::string_view color);
std::string ToLinkString(std::string_view value, std::string_view link);
std::string ToUnderlinedString(std::string_view value);
std::string ToItalicString(std::string_view value);
std::string ToBoldString(std::string_view value);
std::string ToStrikethought(std::string_view value);

/// 40 is "40%". The text lasts as long as the application.
const std::string& ToPercentString(int num);

/// "IT'S A WRAP" becomes "It's A Wrap". Only ASCII letters change.
std::string ToTitleCase(std::string_view input);

/// The address that downloads a shared file. None unless it is a share link of the file-sharing host.
std::optional<std::string> ConvertGoogleDriveDownloadLink(std::string_view shareLink);

}  // namespace Brokkel::StringUtility
