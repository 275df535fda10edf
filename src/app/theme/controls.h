#pragma once

#include "app/theme/pieces.h"
#include "core/prelude.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_input.h"
#include "ui/common/star_progress.h"

namespace Brokkel::App {

// The pieces of a screen that have a behaviour. Each Add makes a child of `parent`.

/// Green goes on, blue shows an advertisement, gold spends money, red closes, grey declines. Cream is a card.
enum class Tone { Green, Blue, Gold, Red, Grey, Cream };

struct ThemedButton {
  SceneObject& object;  ///< The ray target, which holds the Button and keeps its size when pressed.
  Button& button;
  SceneObject& face;  ///< The first child: all that is seen, and squashed. Put badges and overlays under it.
  Label* label;       ///< Null without a text.
  Image* icon;        ///< Null without an icon.
};

/// A thick button with a text, an icon (as AddIcon names it), both or neither. Its lip takes the lowest 20
/// units. However small it looks, it can be touched over Theme::kTouchSize.
ThemedButton AddButton(SceneObject& parent, std::string name, const Placement& place, Tone tone,
                       std::string text = "", const std::string& icon = "");

ThemedButton AddRoundButton(SceneObject& parent, std::string name, const Placement& place, Tone tone,
                            const std::string& icon);

/// A red cross on the top right corner of a panel.
ThemedButton AddCloseButton(SceneObject& panel, std::string name);

/// A button with an empty face, for a look of one's own.
ThemedButton AddBareButton(SceneObject& parent, std::string name, const Placement& place);

TextInput& AddTextField(SceneObject& parent, std::string name, const Placement& place,
                        std::string placeholder, TextInput::Settings settings = {});

/// An empty row whose stars will be as high as it is.
Runtime::UI::StarProgress& AddStarRow(SceneObject& parent, const Placement& place);

}  // namespace Brokkel::App
