#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/timing/routine.h"
#include "framework/game/user_data.h"

/// Small helpers of the game loop.
namespace Pavok::GameUtilities {

/// The one shared wait for exactly so many seconds of game time.
const Seconds& GetWait(float time);

/// The main camera. Empty if the scene has none.
Ref<Camera> GetCamera();

/// The widgets under the pointer, topmost first.
std::vector<Ref<SceneObject>> GetEventSystemRaycastResults();

/// Whether one of them is on the interface layer.
bool IsPointerOverUIElement();
bool IsPointerOverUIElement(const std::vector<Ref<SceneObject>>& hits);
/// Whether there is one at all.
bool IsPointerOverUIObject();

/// 1234 with one decimal is "1,2K". Empty for a value that isn't finite.
std::string ToAbbreviatedString(double value, int afterDot);

/// 3725 is "01:02:05".
std::string SecondToText(int second);

/// Takes an element's world position for a screen point, and finds the world point under it on the element's
/// plane.
Vec2 GetWorldPositionOfCanvasElement(const SceneObject& element);

bool InternetAvailable();

/// Opens a draft to the support address.
void SendEmail();

/// Percent-encodes a text for a URL; a blank becomes "%20".
std::string MyEscapeURL(std::string_view text);

/// "player.json" in the data folder. A file that is missing or malformed reads as a new record.
void SavePlayerData(const UserData& data);
UserData LoadPlayerData();

}  // namespace Pavok::GameUtilities
