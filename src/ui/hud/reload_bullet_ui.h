#pragma once

#include "core/implements.h"
#include "core/interfaces/screens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Brokkel::Runtime::UI {

/// A ring that fills while a gun reloads, around the seconds that are left. It hides itself when it is full.
class ReloadBulletUI final : public Component, public IReloadBulletUI {
 public:
  using Interfaces = Implements<IReloadBulletUI>;

  struct Parts {
    Ref<SceneObject> visual;  ///< A child.
    Ref<Image> fill;
    Ref<Label> timer;
  };

  explicit ReloadBulletUI(Parts parts) : parts(parts) {}

  void Show(float maxTime, float time) override;
  void Hide() override { parts.visual->SetActive(false); }

 private:
  void ShowSecondsLeft(float seconds) const;

  Parts parts;
};

}  // namespace Brokkel::Runtime::UI
