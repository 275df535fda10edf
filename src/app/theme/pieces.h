#pragma once

#include "app/theme/places.h"
#include "app/theme/theme.h"
#include "core/prelude.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Brokkel::App {

// What screens show. Each Add makes a child of `parent`. Only the dim layer and the panel catch the pointer.

/// Makes `object` a canvas that keeps all of 1080 × 1920 in view on a screen of any shape.
Canvas& MakeCanvas(SceneObject& object, int sortOrder = 0);

/// An empty rectangle whose contents fade together. For one that doesn't fade there is AddWidget.
AlphaGroup& AddGroup(SceneObject& parent, std::string name, const Placement& place = Inset());

/// Darkens and blocks everything drawn before it.
Image& AddDim(SceneObject& parent);

/// A framed cream window whose frame is 32 units wide, and 52 below. The title's ribbon, if it has one,
/// reaches 90 units above its top edge and 90 below.
SceneObject& AddPanel(SceneObject& parent, const Placement& place, std::string title = "");

Label& AddRibbon(SceneObject& parent, const Placement& place, std::string title);

/// A small outlined tile.
Image& AddCard(SceneObject& parent, const Placement& place);

/// A flat patch with rounded corners.
Image& AddPatch(SceneObject& parent, const Placement& place, Color color, float radius = 32);

/// A flat patch with round ends, or a disc if it is square.
Image& AddPill(SceneObject& parent, const Placement& place, Color color = Theme::kShade);

Label& AddLabel(SceneObject& parent, const Placement& place, std::string text,
                const TextStyle& style = Theme::kText);

/// One of assets/icons by its bare name, such as "coin". An empty name leaves the picture to be set later.
Image& AddIcon(SceneObject& parent, const Placement& place, const std::string& icon);

/// Any PNG among the assets, such as "effects/glow.png". It keeps its shape.
Image& AddPicture(SceneObject& parent, const Placement& place, const std::string& file, Color tint = kWhite);

/// Returns the fill, whose object is a child of the track.
Image& AddProgressBar(SceneObject& parent, const Placement& place, Color color = Theme::kGreen);

/// A ring that fills clockwise. Returns the fill, whose object is a child of the track.
Image& AddProgressRing(SceneObject& parent, const Placement& place, Color color = Theme::kGold);

/// The look of one of the shapes in assets/theme, stretched through its middle.
Image::Settings SlicedShape(const std::string& shape);

}  // namespace Brokkel::App
