#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/text_input.h"

namespace Brokkel::Runtime::UI {

/// The debug panel. A text that it can't use changes nothing, and is logged as an error.
class CheatUIHandler final : public Component {
 public:
  struct Parts {
    std::vector<Ref<AlphaGroup>> hideElements;
    Ref<TextInput> levelTxt;
    Ref<TextInput> moneyTxt;
  };

  explicit CheatUIHandler(Parts parts) : parts(std::move(parts)) {}

  void TurnOn() const { Object().SetActive(true); }
  void TurnOff() const { Object().SetActive(false); }
  void CloseBtn() const { TurnOff(); }

  /// Sets the gold to the number typed.
  void SaveMoneyBtn() const;
  /// Plays the level typed, which must be 1 or more.
  void ToLevelBtn() const;

  /// Hidden widgets still take touches, so a level can be played for the camera.
  void TurnOnUI() const { SetInterfaceAlpha(1); }
  void TurnOffUI() const { SetInterfaceAlpha(0); }

 private:
  void SetInterfaceAlpha(float alpha) const;

  Parts parts;
};

}  // namespace Brokkel::Runtime::UI
