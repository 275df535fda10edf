#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/widgets/overlay.h"

namespace Brokkel {

/// Shows the frame rate in the top left corner. It holds its value while game time stands still.
class FpsCounter final : public Overlay {
 public:
  std::string Text() const;
  void Paint(const Painter& painter) const override;

 private:
  void OnFirstFrame() override;
  Routine Measure_IE();

  float count = 0;  ///< Frames a second.
};

}  // namespace Brokkel
