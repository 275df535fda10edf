#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/template.h"
#include "ui/common/star.h"

namespace Brokkel::Runtime::UI {

/// A row of stars, of which the first few are filled. It works before its object is first active.
class StarProgress final : public Component {
 public:
  struct Parts {
    Template starPref;  ///< Its root has a Star.
  };

  explicit StarProgress(Parts parts) : parts(std::move(parts)) {}

  /// Shows so many stars, and none for a negative count. Spare ones are hidden and kept.
  void UpdateMaxStar(int maxStar);

  /// Fills the first `count` stars, hidden ones too.
  void UpdateStar(int count) const;

 private:
  Parts parts;
  std::vector<Ref<Star>> stars;
};

}  // namespace Brokkel::Runtime::UI
