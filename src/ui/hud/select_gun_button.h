#pragma once

#include "engine/widgets/alpha_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "gameplay/guns/gun_controller.h"
#include "ui/common/button_abstract.h"

namespace Brokkel::Runtime::UI {

/// Swaps to one type of gun, and shows whether that is the one in use. Its object needs an AlphaGroup.
class SelectGunButton final : public ButtonAbstract {
 public:
  struct Parts {
    Ref<Image> icon;
    Ref<SceneObject> selectedState;
    Ref<SceneObject> lockedState;
    Ref<Label> lockDes;
  };

  struct Settings {
    GunType gunType = GunType::MachineGun;
    int unlockedLevel = 1;  ///< The first level in which it can be used.
  };

  SelectGunButton(Parts parts, Settings settings) : parts(parts), settings(settings) {}

  /// Raised when one of these buttons has started a swap, with the gun that is coming.
  static Event<GunType>& OnSelectedGunType();

 private:
  void OnFirstFrame() override;
  void OnClick() override;

  void SelectedStateUpdate(bool isSelected) const;

  Parts parts;
  Settings settings;
  bool isLocked = false;
  Ref<AlphaGroup> canvasGroup;
  Ref<GunController> gunController;
};

}  // namespace Brokkel::Runtime::UI
