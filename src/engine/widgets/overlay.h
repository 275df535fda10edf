#pragma once

#include "engine/scene/component.h"
#include "engine/scene/roster.h"
#include "engine/widgets/painter.h"

namespace Engine {

/// A component that paints straight onto the screen, over every canvas. The pointer passes through it.
class Overlay : public Component {
 public:
  /// Adds what all enabled overlays paint, in screen pixels.
  static void Collect(DrawList& list);

  /// Deeper overlays lie under the others.
  int Depth() const { return depth; }
  void SetDepth(int newDepth) { depth = newDepth; }

  /// Never called when drawing is off, so it must change nothing in the game.
  virtual void Paint(const Painter& painter) const = 0;

 protected:
  void OnEnable() override { Roster<Overlay>::Join(*this); }
  void OnDisable() override { Roster<Overlay>::Leave(*this); }

 private:
  int depth = 0;
};

}  // namespace Engine
