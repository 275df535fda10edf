/*
 * Converts between pixels and dp by the screen's density, and builds the device type and the
 * banner size on that screen data.
 */
#include "adskit/utils/screen_utility.h"

#include <algorithm>

#include "engine/graphics/screen.h"
#include "platform/sdk/ad_report.h"

namespace Game::Utilities {
namespace {

constexpr float kLargestPhoneInches = 6.5f;
constexpr Vec2 kPhoneBanner{320, 50};
constexpr Vec2 kTabletBanner{728, 90};

float PixelsPerDp() {
  return Screen::Dpi() / Platform::kBaseDpi;
}

}  // namespace

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
  return glm::length(Screen::Size() / Screen::Dpi());
}

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
  // The braces matter: this form of std::minmax returns values, while the one with two arguments
  // returns references, which could dangle here.
  const auto [shorter, longer] = std::minmax({Screen::Width(), Screen::Height()});
  // Both tests are needed for tall phones: 1080 x 2400 at 400 dpi measures about 6.58 inches, over
  // the limit, but 2400 isn't less than 2160, so it is a phone.
  const bool isTablet = DeviceDiagonalSizeInInches() > kLargestPhoneInches && longer < 2 * shorter;
  return isTablet ? ENUM_Device_Type::Tablet : ENUM_Device_Type::Phone;
}

float ScreenUtility::ScreenToDPI(float p) {
  return p / PixelsPerDp();
}

Vec2 ScreenUtility::ScreenToDPI(Vec2 screenPos) {
  return screenPos / PixelsPerDp();
}

float ScreenUtility::DPIToScreen(float p) {
  return p * PixelsPerDp();
}

Vec2 ScreenUtility::DPIToScreen(Vec2 p) {
  return p * PixelsPerDp();
}

Vec2 ScreenUtility::GetBannerSize() {
  const Vec2 shape =
      DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Phone ? kPhoneBanner : kTabletBanner;
  const float width = ScreenToDPI(Screen::Size().x);
  // Keeps the shape's proportions: a phone 360 dp wide gets 360 / 320 * 50 = 56.25 dp of height.
  return {width, width / shape.x * shape.y};
}

}  // namespace Game::Utilities
