/*
 * Draws a tree of widgets and finds those under a point. Both walks go from parent to child in the
 * same order, and leave out inactive children and those with a canvas of their own. The canvas
 * measures in units: FitScreen sets its size and its camera's from the screen, and has to run
 * again whenever the screen or the match changes.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/graphic.h"

namespace Engine {
namespace {

// Added to a canvas's sort order, so a sort order of 2 gives its camera the order 1002.
constexpr int kFirstCameraOrder = 1000;
constexpr float kDepthRange = 4000;  ///< Units in front of and behind the widgets in which a model may stand.

bool IsPartOfSameCanvas(const SceneObject& child) {
  return child.IsActive() && child.Find<Canvas>() == nullptr;
}

// The brush is passed by value, so what a group changes reaches its own branch but not its
// siblings. A group of 0.5 inside another of 0.5 paints at 0.25.
void DrawBranch(const SceneObject& object, Brush brush) {
  if (const auto* group = object.Find<AlphaGroup>()) brush.alpha *= group->Alpha();
  const Vec3 scale = object.LocalScale();
  // Nothing in the branch could show, so its children are skipped as well.
  if (brush.alpha <= 0 || scale.x == 0 || scale.y == 0) return;

  brush.toWorld = object.LocalToWorld();
  for (const auto& component : object.Components()) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
      if (graphic->Alpha() > 0) graphic->Paint(brush);
    } else if (const auto* model = dynamic_cast<const MeshRenderer*>(component.get())) {
      // A model is drawn with the widgets only if its own object is on the UI layer.
      if (object.Layer() == kUiLayer && model->HasSomethingToDraw()) {
        brush.list->layered.emplace_back(model->AsModel());
      }
    }
  }
  for (const auto& child : object.Children()) {
    if (IsPartOfSameCanvas(*child)) DrawBranch(*child, brush);
  }
}

// The graphic's alpha isn't asked for here, so being faded out doesn't by itself stop it from
// being hit.
bool IsHit(const SceneObject& object, Vec3 worldPoint) {
  return std::ranges::any_of(object.Components(), [&](const auto& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    return graphic != nullptr && graphic->IsRayTarget() && graphic->Covers(worldPoint);
  });
}

void RaycastBranch(SceneObject& object, Vec3 worldPoint, std::vector<Ref<SceneObject>>& hits) {
  const auto* group = object.Find<AlphaGroup>();
  // This takes the whole branch out, including any groups below that do block rays.
  if (group != nullptr && !group->BlocksRays()) return;

  // A parent comes before its children, as in drawing, so the last hit is the one drawn last.
  if (IsHit(object, worldPoint)) hits.emplace_back(object);
  for (const auto& child : object.Children()) {
    if (IsPartOfSameCanvas(*child)) RaycastBranch(*child, worldPoint, hits);
  }
}

}  // namespace

Canvas& Canvas::AddTo(SceneObject& object, const Settings& settings) {
  object.SetLayer(kUiLayer);
  // The camera shares the canvas's object, so that every child is a widget.
  auto& camera = object.Add<Camera>(Camera::Settings{.order = kFirstCameraOrder + settings.sortOrder,
                                                     .layers = 0,
                                                     .orthographic = true,
                                                     .nearPlane = -kDepthRange,
                                                     .farPlane = kDepthRange});
  auto& canvas = object.Add<Canvas>(camera, settings);
  camera.SetSubject(canvas);
  // The subscription below reports only later changes, so the first fit is made here.
  canvas.FitScreen();
  Screen::OnResize().Subscribe(canvas, [&canvas] { canvas.FitScreen(); });
  return canvas;
}

void Canvas::SetMatch(float widthOrHeight) {
  settings.match = widthOrHeight;
  FitScreen();
}

float Canvas::PixelsPerUnit() const {
  const Vec2 ratio = Screen::Size() / settings.referenceSize;
  // On a 1920 by 1080 screen with a reference of 960 by 1080 the ratios are 2 and 1. Without a
  // match the smaller, 1, lets the whole reference fit. A match of 0 follows the width and gives
  // 2, 1 follows the height and gives 1, and 0.5 gives about 1.41.
  if (!settings.match) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - *settings.match) * std::pow(ratio.y, *settings.match);
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<Ref<SceneObject>>& hits) const {
  // Hits are added to what the vector already holds.
  RaycastBranch(Object(), camera->ScreenToWorld({screenPoint, 0}), hits);
}

void Canvas::Draw(const Camera& /*viewer*/, DrawList& list) const {
  DrawBranch(Object(), {.list = &list, .pixelsPerUnit = PixelsPerUnit()});
}

void Canvas::FitScreen() {
  // At 2 pixels per unit, 1920 by 1080 pixels make 960 by 540 units. The camera takes half the
  // height, 270.
  const Vec2 size = Screen::Size() / PixelsPerUnit();
  WidgetRect::Of(Object()).SetSize(size);
  camera->SetOrthographicSize(size.y / 2);
}

}  // namespace Engine
