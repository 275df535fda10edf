#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace Engine {

class Camera;

/// A component that is drawn, by every camera whose mask holds its object's layer.
class Visual : public Component {
 public:
  /// Adds what `camera` sees of it. Never called when drawing is off, so it must change nothing in the game.
  virtual void Draw(const Camera& camera, DrawList& list) const = 0;

 protected:
  void OnEnable() override { Roster<Visual>::Join(*this); }
  void OnDisable() override { Roster<Visual>::Leave(*this); }
};

}  // namespace Engine
