/*
 * Draws the rank stars and the progress stars from the shared gun stats. A rank upgrade reads
 * everything anew and opens the presentation of the new guns, while a stat upgrade only moves the
 * progress on by one.
 */
#include "ui/upgrades/gun_rank_state.h"

#include "framework/services/service_container.h"

namespace Brokkel::Runtime::UI {

void GunRankState::Refresh() {
  const int rank = gunStats->Source().rank;
  // At rank 2 the left shows 2 of 3 stars and the right 3 of 3.
  parts.leftStar->UpdateMaxStar(rank + 1);
  parts.leftStar->UpdateStar(rank);
  parts.rightStar->UpdateMaxStar(rank + 1);
  parts.rightStar->UpdateStar(rank + 1);

  gunStats->Source().CheckProgressRank(currentProgress, maxProgress);
  UpdateProgress();
}

void GunRankState::UpdateProgress() const {
  parts.fill->UpdateMaxStar(maxProgress);
  parts.fill->UpdateStar(currentProgress);
}

void GunRankState::OnCreate() {
  gunStats = ServiceContainer::Global().Get<IGunStats>();
  gunUnlockedUI = ServiceContainer::Scene().Get<IGunUnlockedUI>();
  Refresh();

  gunStats->Source().OnRankUpgrade.Subscribe(*this, [this] {
    Refresh();
    gunUnlockedUI->SetupFor(gunStats->Source().rank);
  });
  gunStats->Source().OnStatUpgrade.Subscribe(*this, [this] {
    ++currentProgress;
    UpdateProgress();
  });
}

}  // namespace Brokkel::Runtime::UI
