#pragma once

#include "engine/base/color.h"

namespace Engine {

enum class Typeface { Body, Title };
enum class TextAlign { Left, Centre, Right };
enum class TextAnchor { Top, Middle, Bottom };

/// How text is set in its rectangle. Text that doesn't fit is made smaller, never cut.
struct TextStyle {
  Typeface typeface = Typeface::Body;
  float size = 48;  ///< Units to the em.
  Color color = kWhite;
  Color outline = kTransparent;  ///< Of a thick rim that is heavier below, like a drop shadow.
  TextAlign align = TextAlign::Centre;
  TextAnchor anchor = TextAnchor::Middle;
  bool wrap = false;
  bool richText = true;  ///< Obeys <color=#RRGGBB>, and drops <b>, <i>, <u>, <s> and <link>.

  /// A copy with one field changed.
  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }

  constexpr TextStyle Sized(float newSize) const { return With(&TextStyle::size, newSize); }
  constexpr TextStyle Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
  constexpr TextStyle Aligned(TextAlign newAlign) const { return With(&TextStyle::align, newAlign); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }
};

}  // namespace Engine
