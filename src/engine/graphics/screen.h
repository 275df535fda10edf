#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

/// The view that the game is drawn in. Its size and dpi may be read on any thread.
namespace Engine::Screen {

/// In pixels.
int Width();
int Height();
Vec2 Size();

float Dpi();

/// Raised between two frames, after the size has changed.
Event<>& OnResize();

/// The host reports the view's size.
void Resize(Int2 size, float dpi);

}  // namespace Engine::Screen
