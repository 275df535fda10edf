/*
 * Converts the strip's height from dp to canvas units, on creation and after each resize.
 */
#include "ui/common/ad_margin.h"

#include "engine/graphics/screen.h"
#include "engine/widgets/canvas.h"

namespace Brokkel::Runtime::UI {
namespace {

constexpr float kDpPerInch = 160;

}  // namespace

void AdMargin::Apply() const {
  // At 320 dpi, 50 dp are 100 pixels.
  const float pixels = heightDp * Screen::Dpi() / kDpPerInch;
  const float units = pixels / Object().FindInParents<Canvas>()->PixelsPerUnit();
  WidgetRect::Of(Object()).Place(Placement::Stretch({0, units}));
}

void AdMargin::OnCreate() {
  Apply();
  Screen::OnResize().Subscribe(*this, [this] { Apply(); });
}

}  // namespace Brokkel::Runtime::UI
