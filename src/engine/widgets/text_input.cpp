/*
 * Edits a label's text from the keyboard while the box has the focus. A press sets the focus, and
 * each update may drop it, takes in what was typed and then refreshes the caret and the
 * placeholder.
 */
#include "engine/widgets/text_input.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/timing/time.h"

namespace Engine {
namespace {

constexpr double kBlinkSeconds = 1;

size_t CountCharacters(std::string_view text) {
  return text.size() - std::ranges::count_if(text, IsUtf8Continuation);
}

void DropLastCharacter(std::string& text) {
  while (!text.empty() && IsUtf8Continuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextInput::SetText(std::string text) {
  parts.text->SetText(std::move(text));
  Refresh();
}

void TextInput::OnPointerDown() {
  focused = true;
  pressFrame = Time::Frame();
  blinkStart = Time::RealNow();
}

void TextInput::OnUpdate() {
  // The press that gave the focus can still be seen in the same frame, and must not take it away
  // again.
  if (Input::PointerPressed() && pressFrame != Time::Frame()) focused = false;
  if (focused && !Input::TypedText().empty()) TakeTyping(Input::TypedText());
  Refresh();
}

void TextInput::OnDisable() {
  focused = false;
}

void TextInput::TakeTyping(std::string_view typed) {
  std::string text = Text();
  bool fits = true;
  for (const char byte : typed) {
    if (byte == '\b') {
      DropLastCharacter(text);
    } else if (byte == '\n' && !settings.multiline) {
      focused = false;
      break;
    } else {
      // Decided at a character's first byte and kept for its continuation bytes, so a character
      // goes in whole or not at all.
      if (!IsUtf8Continuation(byte)) fits = CountCharacters(text) < settings.maxLength;
      if (fits) text += byte;
    }
  }
  parts.text->SetText(std::move(text));
  // Restarting the blink keeps the caret visible for the first half second after typing.
  blinkStart = Time::RealNow();
}

void TextInput::Refresh() const {
  const bool blinkOn = std::fmod(Time::RealNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
  parts.text->SetCaretVisible(focused && blinkOn);
  if (parts.placeholder) parts.placeholder->SetActive(Text().empty() && !focused);
}

}  // namespace Engine
