#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"

namespace Platform {

enum class AdFormat { Interstitial, Rewarded, Banner, Mrec, AppOpen };

/// Advertisements are measured in dp, from the top left of the screen. At this density a dp is a pixel.
inline constexpr float kBaseDpi = 160;

/// The medium rectangle, in dp.
inline constexpr Engine::Int2 kMrecSize{300, 250};

/// Something that has happened to an advertisement.
struct AdReport {
  /// A banner or a rectangle is Opened and Closed when it grows over the screen and shrinks back.
  enum class Kind { Loaded, LoadFailed, Opened, OpenFailed, Impression, Paid, Clicked, RewardEarned, Closed };

  Kind kind = Kind::Loaded;
  AdFormat format = AdFormat::Interstitial;
  std::string unitId;
  std::string error;     ///< Of a failure.
  std::string network;   ///< Who served it.
  long long micros = 0;  ///< Paid: millionths of the currency.
  std::string currency;
  /// Of a full-screen advertisement: which show of its format the report is about. A network counts the
  /// shows of each format from 1, in the order they were asked for. 0 when the report is about no show.
  int show = 0;

  double Revenue() const { return double(micros) / 1e6; }
};

using AdListener = std::function<void(const AdReport&)>;

}  // namespace Platform
