#pragma once

#include "core/prelude.h"
#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace Brokkel::Runtime::UI {

/// One star of the rating popup. Choosing one lights it and all before it; showing them puts them all out.
class RateItem final : public Component {
 public:
  static constexpr int kNoStar = -1;

  struct Parts {
    Ref<SceneObject> m_EnableSprite;
    Ref<SceneObject> m_DisableSprite;
  };

  /// `index` counts from 0.
  RateItem(Parts parts, int index) : parts(parts), m_Index(index) {}

  /// With the index of the star chosen, or kNoStar.
  static Event<int>& OnClickItem();
  static void SetStarRate(int id) { OnClickItem().Raise(id); }

  void OnClick() const { SetStarRate(m_Index); }

  bool IsLit() const { return m_IsEnable; }
  void SetEnable(bool isEnable);

 private:
  void OnEnable() override;
  void OnDisable() override { OnClickItem().Unsubscribe(*this); }

  Parts parts;
  int m_Index;
  bool m_IsEnable = false;
};

}  // namespace Brokkel::Runtime::UI
