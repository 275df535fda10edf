#pragma once

#include "adskit/prelude.h"
#include "engine/widgets/label.h"

namespace TellurinSDK::Ads::Runtime::Utils {

/// A toast: a line of text that rises, fades and destroys its object.
class FloatingAndFadeOutText final : public Component {
 public:
  explicit FloatingAndFadeOutText(Ref<Label> text) : _text(text) {}

  void Play(std::string text);

 private:
  Ref<Label> _text;
};

}  // namespace TellurinSDK::Ads::Runtime::Utils
