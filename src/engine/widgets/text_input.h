#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/pointer.h"

namespace Engine {

/// A box to type in. A press on it gives it the keyboard; a press elsewhere takes that away.
class TextInput final : public PointerHandler {
 public:
  struct Parts {
    Ref<Label> text;
    Ref<SceneObject> placeholder;  ///< Shown while the box is empty and not in use. Optional.
  };

  struct Settings {
    size_t maxLength = 500;  ///< Characters that can be typed.
    bool multiline = false;  ///< Otherwise enter ends the typing.
  };

  TextInput(Parts parts, Settings settings) : parts(parts), settings(settings) {}

  const std::string& Text() const { return parts.text->Text(); }
  void SetText(std::string text);

 private:
  void OnPointerDown() override;
  void OnUpdate() override;
  void OnDisable() override;

  void TakeTyping(std::string_view typed);
  void Refresh() const;

  Parts parts;
  Settings settings;
  bool focused = false;
  uint64_t pressFrame = 0;
  double blinkStart = 0;
};

}  // namespace Engine
