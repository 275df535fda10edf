#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/timing/tween.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Brokkel::Runtime::UI {

/// Pops a finished buff's card out of its button, flies it to the middle and flips it away. It deactivates
/// itself after 3.1 seconds of game time. Needs a StarProgress among its children.
class UpgradeEffectWindow final : public Component {
 public:
  enum class CardState { Front, Back };

  /// An object that is shown on one side of the card.
  struct CardRefer {
    CardState state = CardState::Front;
    Ref<SceneObject> refer;
  };

  struct Data {
    std::shared_ptr<const Texture> icon;
    int price = 0;
    Vec3 pos{0};  ///< Where in the world the card starts.
    std::string title;
  };

  struct Parts {
    Ref<Image> icon;
    Ref<Label> priceTxt;
    Ref<Label> titleTxt;
    Ref<SceneObject> card;
    Ref<AlphaGroup> dimedCanvasGroup;
    std::vector<CardRefer> cardRefers{{.state = CardState::Front}, {.state = CardState::Back}};
  };

  explicit UpgradeEffectWindow(Parts parts) : parts(std::move(parts)) {}

  void ShowWith(const Data& data);

 private:
  void OnCreate() override;

  void ChangeState(CardState side);
  Routine Pop_IE();
  Routine Flip_IE();
  Tween TurnCard(float width) const;

  Parts parts;
  CardState cardState = CardState::Front;
};

}  // namespace Brokkel::Runtime::UI
