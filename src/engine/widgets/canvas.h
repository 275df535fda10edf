#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/widgets/widget_rect.h"

namespace Engine {

/// The root of a screenful of widgets. It draws its active descendants in order, each over those before it,
/// among them the meshes on the interface layer. Its rectangle is the screen, centred on its object, and one
/// canvas unit is one world unit.
class Canvas final : public Visual {
 public:
  struct Settings {
    int sortOrder = 0;               ///< Higher numbers lie on top. All canvases lie over the world.
    Vec2 referenceSize{1080, 1920};  ///< The screen that the widgets were laid out for.
    /// 0 keeps the reference width, 1 the height. Empty: whichever keeps all of the reference in view.
    std::optional<float> match;
  };

  /// Makes `object` a canvas, with its rectangle and its camera, and puts it on the interface layer.
  static Canvas& AddTo(SceneObject& object, const Settings& settings);
  static Canvas& AddTo(SceneObject& object) { return AddTo(object, Settings()); }

  /// For AddTo.
  Canvas(Camera& camera, const Settings& settings) : camera(camera), settings(settings) {}

  Camera& WorldCamera() const { return *camera; }
  int SortOrder() const { return settings.sortOrder; }

  std::optional<float> Match() const { return settings.match; }
  void SetMatch(float widthOrHeight);

  float PixelsPerUnit() const;

  /// Appends the objects of the ray targets at a screen point, bottommost first.
  void Raycast(Vec2 screenPoint, std::vector<Ref<SceneObject>>& hits) const;

  void Draw(const Camera& viewer, DrawList& list) const override;

 private:
  void OnEnable() override { Roster<Canvas>::Join(*this); }
  void OnDisable() override { Roster<Canvas>::Leave(*this); }

  void FitScreen();

  Ref<Camera> camera;
  Settings settings;
};

}  // namespace Engine
