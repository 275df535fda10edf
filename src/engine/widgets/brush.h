#pragma once

#include <array>

#include "engine/graphics/draw_list.h"

namespace Engine {

/// Bottom left, top left, top right, bottom right.
using Corners = std::array<Vec2, 4>;

Corners CornersOf(const Rect& rect);

/// The largest rectangle of a texture's shape that is centred in `rect`.
Rect FitInside(const Rect& rect, const Texture& texture);

/// Adds flat shapes to a draw list. A null texture is white.
struct Brush {
  static constexpr Rect kWholeTexture{Vec2(0), Vec2(1)};

  void Quad(const Corners& corners, const Corners& uv, const Texture* texture, Color color) const;
  void Fill(const Rect& rect, const Texture* texture, Color color, const Rect& uv = kWholeTexture) const;

  /// Stretches the texture's middle and keeps its rim, which is `uvBorder` wide, at the width `border`.
  void Slices(const Rect& rect, const Texture* texture, Color color, Vec2 border, Vec2 uvBorder) const;

  /// A share of the texture, swept clockwise from the top.
  void Sector(const Rect& rect, const Texture* texture, Color color, float share) const;

  DrawList* list = nullptr;
  Mat4 toWorld{1};
  float alpha = 1;          ///< Multiplies every colour's own.
  float pixelsPerUnit = 1;  ///< Decides how finely text is rasterised.
};

}  // namespace Engine
