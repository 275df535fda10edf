/*
 * Turns an image's settings into one brush call: a ring sector, a sliced picture or a plain quad
 * cut to the fill amount.
 */
#include "engine/widgets/image.h"

#include <algorithm>

namespace Engine {

void Image::Paint(const Brush& brush) const {
  const Texture* texture = settings.texture.get();
  // Keeping the aspect and slicing both read the texture's size, so without a texture the fit must
  // fall back to Stretch.
  const Fit fit = texture != nullptr ? settings.fit : Fit::Stretch;
  const Rect rect = fit == Fit::KeepAspect ? FitInside(LocalRect(), *texture) : LocalRect();
  const Vec2 share(settings.fillAmount, 1);

  if (settings.fill == Fill::Ring) {
    brush.Sector(rect, texture, GetColor(), settings.fillAmount);
  } else if (fit == Fit::Sliced) {
    PaintSliced(brush, rect, {rect.min, rect.size * share});
  } else {
    brush.Fill({rect.min, rect.size * share}, texture, GetColor(), {Vec2(0), share});
  }
}

void Image::PaintSliced(const Brush& brush, const Rect& whole, const Rect& filled) const {
  // Both axes give way alike, which keeps round corners round.
  float scale = settings.borderScale;
  for (int axis = 0; axis < 2; ++axis) {
    // Measured on the whole rectangle, so corners hold their size while a bar fills. A border of
    // 30 texels on a side of 40 units gives at most 40 / 60, which is 20 units a corner.
    if (settings.border[axis] > 0) scale = std::min(scale, whole.size[axis] / (2 * settings.border[axis]));
  }
  brush.Slices(filled, settings.texture.get(), GetColor(), settings.border * scale,
               settings.border / Vec2(settings.texture->Size()));
}

}  // namespace Engine
