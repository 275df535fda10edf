/*
 * Holds the view's size and dpi in one shared set of atomics, which Resize writes and the getters
 * read.
 */
#include "engine/graphics/screen.h"

#include <atomic>

#include "engine/base/shared.h"

namespace Engine::Screen {
namespace {

struct View {
  std::atomic<int> width = 1;
  std::atomic<int> height = 1;
  std::atomic<float> dpi = 160;
  Event<> onResize;
};

}  // namespace

int Width() {
  return Shared<View>().width;
}

int Height() {
  return Shared<View>().height;
}

Vec2 Size() {
  return {Width(), Height()};
}

float Dpi() {
  return Shared<View>().dpi;
}

Event<>& OnResize() {
  return Shared<View>().onResize;
}

void Resize(Int2 size, float dpi) {
  View& view = Shared<View>();
  size = glm::max(size, 1);
  // Compared before the stores, because Width and Height read the same fields. The event comes
  // after all three stores, so listeners read the new values; a new dpi alone raises nothing.
  const bool changed = size != Int2(Width(), Height());
  view.width = size.x;
  view.height = size.y;
  view.dpi = dpi;
  if (changed) view.onResize.Raise();
}

}  // namespace Engine::Screen
