#pragma once

#include <functional>
#include <string>

#include "app/theme/controls.h"

namespace Brokkel::App {

// What the screens of a level share. Each Add makes a child of `parent`.

/// A titled panel that pops up over a dimmed screen.
struct Window {
  SceneObject& root;  ///< Inactive, with an AlphaGroup. The window's behaviour goes here.
  SceneObject& panel;
};

/// The panel stays above the lowest `adDp` of the screen, and shrinks if it must.
Window AddWindow(SceneObject& parent, std::string name, std::string title, Vec2 size, float adDp);

/// All of the screen above its lowest `adDp`.
SceneObject& AddRoomAboveAds(SceneObject& parent, float adDp);

/// Rays that turn slowly behind a prize.
void AddSunburst(SceneObject& parent, const Placement& place, Color tint);

/// Makes an object breathe, to draw the eye.
void Pulse(SceneObject& object, float scale, float seconds);

/// Deactivates an object that is being built, and returns it.
SceneObject& Hidden(SceneObject& object);

/// Has a button make the click's sound and then do `action`, for as long as `owner` lasts.
void WireClick(const ThemedButton& button, const Tracked& owner, std::function<void()> action);

}  // namespace Brokkel::App
