#pragma once

#include "core/implements.h"
#include "core/interfaces/feedback.h"
#include "core/interfaces/screens.h"
#include "core/interfaces/supply.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/common/star_progress.h"

namespace Brokkel::Runtime::UI {

/// Shows the two guns of the last rank turning into those of the new one. Its object starts inactive.
class GunUnlockedWindow final : public Component, public IGunUnlockedUI {
 public:
  using Interfaces = Implements<IGunUnlockedUI>;

  /// The animator's state that it plays. That calls OnChangeToNew at the right moment.
  static constexpr const char* kAnimation = "NewGuns";

  /// Where one gun is shown.
  struct Stand {
    Ref<SceneObject> gunHolder;  ///< The models' parent, and nothing else's.
    Ref<Label> nameTxt;
    Ref<StarProgress> gunStar;
  };

  struct Parts {
    Ref<Button> closeBtn;
    Stand mg;
    Stand rl;
    Ref<Animator> anim;
  };

  explicit GunUnlockedWindow(Parts parts) : parts(parts) {}

  void SetupFor(int rank) override;

  /// Shows the new models in place of the old.
  void OnChangeToNew() const;

 private:
  struct Models {
    Ref<SceneObject> newGun;
    Ref<SceneObject> oldGun;
  };

  void OnCreate() override;

  Models Furnish(const Stand& stand, GunType type, int rank) const;
  void CloseBtnClick() const;

  Parts parts;
  Models mgModels;
  Models rlModels;

  Ref<ISoundHandler> soundHandler;
  Ref<IGunSupplier> gunSupplier;
};

}  // namespace Brokkel::Runtime::UI
