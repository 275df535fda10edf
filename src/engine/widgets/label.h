#pragma once

#include <optional>
#include <string>

#include "engine/widgets/graphic.h"
#include "engine/widgets/text/text_layout.h"

namespace Engine {

/// Text in its object's rectangle. Nothing is laid out until it is drawn or asked for.
class Label final : public Graphic {
 public:
  Label(std::string text, const TextStyle& style)
      : Graphic(style.color), text(std::move(text)), style(style) {}

  /// UTF-8, with its tags.
  const std::string& Text() const { return text; }
  void SetText(std::string newText);

  const TextLayout& Layout() const;

  /// Lays the text out afresh. Characters moved in the result are drawn there until the text or the rectangle
  /// changes.
  TextLayout& Rebuild();

  /// A bar after the last character.
  void SetCaretVisible(bool isVisible) { caretVisible = isVisible; }

  void Paint(const Brush& brush) const override;

 private:
  std::string text;
  TextStyle style;
  bool caretVisible = false;

  mutable TextLayout layout;
  mutable std::optional<Rect> laidOutIn;
};

}  // namespace Engine
