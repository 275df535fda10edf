/*
 * Grows a pool of stars on demand; call UpdateStar after UpdateMaxStar, which doesn't set the fill
 * of new stars.
 */
#include "ui/common/star_progress.h"

namespace Brokkel::Runtime::UI {

void StarProgress::UpdateMaxStar(int maxStar) {
  // With 5 made and maxStar 3, indices 3 and 4 are hidden.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->Object().SetActive(i < maxStar);
  while (std::ssize(stars) < maxStar) stars.emplace_back(parts.starPref.Instantiate(&Object()).Get<Star>());
}

void StarProgress::UpdateStar(int count) const {
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->Enable(i < count);
}

}  // namespace Brokkel::Runtime::UI
