/*
 * Caches a text's layout together with the rectangle it was made for, and makes it again only
 * after either has changed or a rebuild is asked for.
 */
#include "engine/widgets/label.h"

namespace Engine {
namespace {

constexpr Rect kCaret{{0.03f, -0.15f}, {0.08f, 1}};  ///< In ems from the pen.

}  // namespace

void Label::SetText(std::string newText) {
  if (newText == text) return;
  text = std::move(newText);
  laidOutIn.reset();
}

const TextLayout& Label::Layout() const {
  const Rect rect = LocalRect();
  if (!laidOutIn || laidOutIn->min != rect.min || laidOutIn->size != rect.size) {
    layout = TextLayout::Of(text, style, rect);
    laidOutIn = rect;
  }
  return layout;
}

TextLayout& Label::Rebuild() {
  // Without this an unchanged rectangle would return the cached layout, with characters still
  // where an earlier caller moved them.
  laidOutIn.reset();
  Layout();
  return layout;
}

void Label::Paint(const Brush& brush) const {
  Layout().Paint(brush, style.Colored(GetColor()));
  if (caretVisible) {
    // `layout` is current here because Layout() ran just above.
    brush.Fill({layout.end + kCaret.min * layout.size, kCaret.size * layout.size}, nullptr, GetColor());
  }
}

}  // namespace Engine
