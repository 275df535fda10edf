/*
 * Gathers helpers for waits, the camera, pointer hits, number and time texts, links and the
 * player's record. Waits and the main camera live in one shared cache and are reused between
 * calls, while the pointer checks without a list cast a new ray each time. Saving and loading go
 * through the same path, so what one writes the other finds.
 */
#include "framework/utilities/game_utilities.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>

#include "core/data/app_settings.h"
#include "engine/application.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/pointer.h"
#include "platform/device.h"

namespace Pavok::GameUtilities {
namespace {

struct Caches {
  std::map<float, Seconds> waitDictionary;
  Ref<Camera> camera;
};

// Sorted from large to small, because ToAbbreviatedString takes the first scale that the value
// reaches.
constexpr std::array<std::pair<double, char>, 10> kScales{{{1e30, 'Q'},
                                                           {1e27, 'R'},
                                                           {1e24, 'Y'},
                                                           {1e21, 'Z'},
                                                           {1e18, 'E'},
                                                           {1e15, 'P'},
                                                           {1e12, 'T'},
                                                           {1e9, 'G'},
                                                           {1e6, 'M'},
                                                           {1e3, 'K'}}};

std::filesystem::path PlayerFile() {
  return Application::Current().GetSettings().dataFolder / "player.json";
}

}  // namespace

const Seconds& GetWait(float time) {
  // Builds a wait only if that exact float is new. The reference stays valid as others are added,
  // because a std::map keeps its elements in place.
  return Shared<Caches>().waitDictionary.try_emplace(time, time).first->second;
}

Ref<Camera> GetCamera() {
  Ref<Camera>& camera = Shared<Caches>().camera;
  // An empty result is looked up again on the next call. A camera once found is kept for as long
  // as its reference holds, even if another becomes the main one.
  if (!camera) camera = Camera::Main();
  return camera;
}

std::vector<Ref<SceneObject>> GetEventSystemRaycastResults() {
  return Pointer::Raycast(Input::PointerPosition());
}

bool IsPointerOverUIElement() {
  return IsPointerOverUIElement(GetEventSystemRaycastResults());
}

bool IsPointerOverUIElement(const std::vector<Ref<SceneObject>>& hits) {
  return std::ranges::any_of(hits, [](const Ref<SceneObject>& hit) { return hit->Layer() == kUiLayer; });
}

bool IsPointerOverUIObject() {
  return !GetEventSystemRaycastResults().empty();
}

std::string ToAbbreviatedString(double value, int afterDot) {
  if (!std::isfinite(value)) return "";
  for (const auto& [scale, suffix] : kScales) {
    const double quotient = value / scale;
    // Negative values fail this test at every scale and so are written in full by the last line.
    if (quotient < 1) continue;
    // Beyond the largest scale the quotient is abbreviated in turn: 1e34 is 10000 times 1e30 and
    // becomes "10KQ".
    if (scale == kScales[0].first && quotient >= 1000) return ToAbbreviatedString(quotient, 0) + suffix;
    std::string text = NumberText(RoundTo(quotient, std::clamp(afterDot, 0, 15)));
    std::ranges::replace(text, '.', ',');
    return text + suffix;
  }
  return NumberText(RoundTo(value) + 0.0);  // Adding zero turns "-0" into "0".
}

std::string SecondToText(int second) {
  // Hours aren't wrapped into days: 90000 seconds are "25:00:00".
  return fmt::format("{:02}:{:02}:{:02}", second / 3600, second % 3600 / 60, second % 60);
}

Vec2 GetWorldPositionOfCanvasElement(const SceneObject& element) {
  const Ray ray = GetCamera()->ScreenPointToRay(element.Position());
  // Zero means that the ray runs parallel to the element's plane and has no single meeting point,
  // and the division below would fail.
  const float approach = glm::dot(ray.direction, element.Forward());
  if (approach == 0) return Vec2(0);
  // Solves the plane's equation for the distance along the ray. With the plane 10 ahead and the
  // ray straight at it, that is 10 / 1 = 10.
  return ray.At(glm::dot(element.Position() - ray.origin, element.Forward()) / approach);
}

bool InternetAvailable() {
  return Platform::Get<Platform::Network>().IsReachable();
}

void SendEmail() {
  Platform::Get<Platform::Links>().Open(
      fmt::format("mailto:{}?subject={}&body={}", AppSettings::Get().supportAddress,
                  MyEscapeURL("My Subject"), MyEscapeURL("My Body\r\nFull of non-escaped chars")));
}

std::string MyEscapeURL(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The cast keeps bytes from 0x80 up from
    // reaching std::isalnum as negative values.
    const bool plain =
        std::isalnum(uint8_t(letter)) != 0 || std::string_view("-_.~").find(letter) != text.npos;
    escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", uint8_t(letter));
  }
  return escaped;
}

void SavePlayerData(const UserData& data) {
  WriteFile(PlayerFile(), data.ToJson());
}

UserData LoadPlayerData() {
  const std::filesystem::path file = PlayerFile();
  if (!std::filesystem::exists(file)) {
    Log::Warning("Saved file not found in {} Generate Zero Data", file.string());
    return {};
  }
  Log::Info("Saved file found in {}", file.string());
  UserData data;
  // `data` is assigned only after parsing has succeeded, so a malformed file leaves the defaults
  // in place.
  Log::Guard("The player's record", [&] { data = UserData::FromJson(DataNode::Load(file)); });
  return data;
}

}  // namespace Pavok::GameUtilities
