#pragma once

#include "core/interfaces/screens.h"
#include "core/interfaces/supply.h"
#include "ui/common/star_progress.h"

namespace Brokkel::Runtime::UI {

/// Shows the guns' rank, the next one and the way between them, and has the new guns presented on arrival.
class GunRankState final : public Component {
 public:
  struct Parts {
    Ref<StarProgress> fill;       ///< A star for each upgrade of this rank.
    Ref<StarProgress> leftStar;   ///< This rank.
    Ref<StarProgress> rightStar;  ///< The next.
  };

  explicit GunRankState(Parts parts) : parts(parts) {}

  void Refresh();
  void UpdateProgress() const;

 private:
  void OnCreate() override;

  Parts parts;
  int currentProgress = 0;
  int maxProgress = 0;

  Ref<IGunStats> gunStats;
  Ref<IGunUnlockedUI> gunUnlockedUI;
};

}  // namespace Brokkel::Runtime::UI
