#pragma once

#include <memory>

#include "engine/widgets/graphic.h"

namespace Engine {

/// A tinted picture, or without one a flat colour.
class Image final : public Graphic {
 public:
  enum class Fit { Stretch, KeepAspect, Sliced };

  /// How the fill amount shows: a bar grows from the left, a ring clockwise from the top.
  enum class Fill { Bar, Ring };

  struct Settings {
    std::shared_ptr<const Texture> texture;
    Color color = kWhite;
    Fit fit = Fit::Stretch;
    Vec2 border{0};         ///< Sliced: texels at the sides, and at the top and bottom, that don't stretch.
    float borderScale = 1;  ///< Sliced: units a texel. It gives way where the rectangle is too small.
    Fill fill = Fill::Bar;
    float fillAmount = 1;
    bool rayTarget = false;
  };

  explicit Image(Settings initial)
      : Graphic(initial.color, initial.rayTarget), settings(std::move(initial)) {}

  const std::shared_ptr<const Texture>& GetTexture() const { return settings.texture; }
  void SetTexture(std::shared_ptr<const Texture> texture) { settings.texture = std::move(texture); }

  /// From 0 to 1.
  float FillAmount() const { return settings.fillAmount; }
  void SetFillAmount(float amount) { settings.fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

  void Paint(const Brush& brush) const override;

 private:
  void PaintSliced(const Brush& brush, const Rect& whole, const Rect& filled) const;

  Settings settings;
};

}  // namespace Engine
