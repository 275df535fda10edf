/*
 * Joins a row of stars through one shared event: a click raises an index, and each enabled star
 * lights itself if its own is no higher.
 */
#include "ui/rating/rate_item.h"

#include "engine/base/shared.h"

namespace Brokkel::Runtime::UI {
namespace {

struct StarChoice {
  Event<int> event;
};

}  // namespace

Event<int>& RateItem::OnClickItem() {
  return Shared<StarChoice>().event;
}

void RateItem::SetEnable(bool isEnable) {
  m_IsEnable = isEnable;
  parts.m_EnableSprite->SetActive(isEnable);
  parts.m_DisableSprite->SetActive(!isEnable);
}

void RateItem::OnEnable() {
  OnClickItem().Subscribe(*this, [this](int id) { SetEnable(id >= m_Index); });
  // Raises -1, which is below each index, so the stars already subscribed go out too.
  SetStarRate(kNoStar);
}

}  // namespace Brokkel::Runtime::UI
