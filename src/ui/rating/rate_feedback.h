#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/text_input.h"

namespace Brokkel::Runtime::UI {

/// A box for the player's words, which it posts to a web form. While the post is on its way the panel is
/// unseen but still active. Its object needs an AlphaGroup.
class RateFeedback final : public Component {
 public:
  struct Settings {
    std::string endpoint;  ///< Empty: nothing is sent.
    float timeLimit = 8;   ///< Seconds. The end of a level waits for the post.
  };

  RateFeedback(Ref<TextInput> inputField, Settings settings)
      : inputField(inputField), settings(std::move(settings)) {}

  void RateBtnClick() { Send(); }
  void LasterBtnClick() const { Object().SetActive(false); }

  /// Closes the panel once the post has ended. A failure is logged, and not tried again.
  void Send();

 private:
  void OnCreate() override { canvasGroup = Object().Get<AlphaGroup>(); }
  void OnEnable() override;

  Routine Post_IE(std::string text) const;
  void SetShown(bool isShown) const;

  Ref<TextInput> inputField;
  Settings settings;
  Ref<AlphaGroup> canvasGroup;
};

}  // namespace Brokkel::Runtime::UI
