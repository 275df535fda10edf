/*
 * Turns what the cameras collect into one picture per frame. DrawScene gathers a Shot for each
 * camera, updates the shadows, draws the shots in order and puts the overlays on top; DrawOnTop
 * adds to the same picture, and Present copies it to the window. Renderer only forwards to
 * Pipeline, whose passes share one GL state, so a pass must put back what it changes.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/graphics/screen.h"
#include "engine/render/cube_pass.h"
#include "engine/render/frame_buffer.h"
#include "engine/render/model_pass.h"
#include "engine/render/shadow_map.h"
#include "engine/render/smoothing_budget.h"
#include "engine/render/sprite_pass.h"
#include "engine/widgets/overlay.h"

namespace Engine {

using namespace Render;

namespace {

constexpr int kSamples = 4;
constexpr ShadowMap::Settings kHardwareShadows{.size = 2048};
// 768 squared is about a seventh of the texels of 2048 squared. While the sun's view stays the
// same, the interval allows at most some 17 drawings a second.
constexpr ShadowMap::Settings kSoftwareShadows{.size = 768, .minInterval = 0.06f};

/// Without a graphics card the processor draws, and must be spared.
bool DrawsInSoftware() {
  const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return device.starts_with("llvmpipe") || device.starts_with("softpipe");
}

/// What one camera sees.
struct Shot {
  const Camera* camera = nullptr;
  DrawList list;

  bool IsMain() const { return camera->GetSettings().isMain; }
  bool HasSolids() const { return !list.solids.empty() || !list.cubes.empty(); }

  /// Sprites bring their own soft edges.
  bool NeedsSmoothing() const {
    const auto isModel = [](const auto& item) { return std::holds_alternative<DrawList::Model>(item); };
    return IsMain() || HasSolids() || std::ranges::any_of(list.layered, isModel);
  }
};

void Clear(const FrameBuffer& target, Color color) {
  target.Bind();
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

/// Between two passes, back faces are culled, depth is written and nothing is blended.
class Renderer::Pipeline {
 public:
  explicit Pipeline(const std::filesystem::path& shaders)
      : shadows(shaders, meshes, inSoftware ? kSoftwareShadows : kHardwareShadows),
        models(shaders, meshes, textures),
        cubes(shaders),
        sprites(shaders, textures),
        sky(shaders / "sky") {
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    // Under the default GL_LESS, a fragment at the cleared depth of 1 would be rejected.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
  }

  void DrawScene() {
    meshes.DropOrphans();
    textures.DropOrphans();
    FitScreen();
    // UpdateShadows reads both the shots and the environment, so these two steps come before it.
    CollectShots();
    environment = Environment::Current();
    UpdateShadows();

    // Multisampling is dear, so it ends with the last shot that gains by it.
    const auto firstFlat =
        std::find_if(shots.rbegin(), shots.rend(), std::mem_fn(&Shot::NeedsSmoothing)).base();
    // firstFlat is one past the last shot that needs smoothing. If only the first and third of
    // four shots need it, it points at the fourth, and the second is multisampled too, as the
    // order must hold. If none needs it, it equals begin.
    const bool smooths = smoothing.Affords() && firstFlat != shots.begin();
    // Only colour is cleared here; StartDepth clears the depth when something needs it.
    Clear(smooths ? *multisampled : *picture, Camera::Main() != nullptr ? environment.haze : kBlack);
    // Draw paints into whatever is bound, here the target that Clear bound. The shadow map binds
    // its own, so its update must be over by now.
    for (const Shot& shot : std::span(shots.begin(), firstFlat)) Draw(shot);
    if (smooths) multisampled->CopyTo(*picture);
    // Without smoothing, the shots before firstFlat are in the picture already, so each shot is
    // drawn once either way.
    picture->Bind();
    for (const Shot& shot : std::span(firstFlat, shots.end())) Draw(shot);

    overlays.Clear();
    Overlay::Collect(overlays);
    DrawOnTop(overlays);
  }

  // The picture exists once FitScreen has run, so DrawScene must have been called before.
  void DrawOnTop(const DrawList& list) {
    const View view = View::OfScreen(picture->Size());
    picture->Bind();
    Use(view);
    DrawLayered(list, view, false);
  }

  void NoteFrameTime(float seconds) {
    // With a graphics card nothing is noted, and the budget keeps its initial yes.
    if (inSoftware) smoothing.Note(seconds);
  }

  const FrameBuffer& Picture() const { return *picture; }

 private:
  void FitScreen() {
    const Int2 size = Screen::Size();
    // Both buffers are replaced together, so their sizes match when one is copied to the other.
    if (picture && picture->Size() == size) return;
    multisampled.emplace(size, kSamples);
    picture.emplace(size, 0);
  }

  void CollectShots() {
    std::vector<const Camera*> cameras(Roster<Camera>::All().begin(), Roster<Camera>::All().end());
    // Stable, so cameras of equal order are drawn in the roster's order.
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->GetSettings().order; });
    shots.resize(cameras.size());
    for (size_t i = 0; i < cameras.size(); ++i) {
      // Shots are reused between frames, and the same index may now belong to another camera.
      shots[i].camera = cameras[i];
      shots[i].list.Clear();
      cameras[i]->Collect(shots[i].list);
    }
  }

  void UpdateShadows() {
    const auto main = std::ranges::find_if(shots, &Shot::IsMain);
    // The first main shot supplies the casters. Without a shadow volume the old map stays as it
    // is, and Draw asks for no shadows either.
    if (main == shots.end() || !environment.shadowVolume) return;
    // Layered drawing may have left the test off, and GL writes no depth without it.
    glEnable(GL_DEPTH_TEST);
    shadows.Update(main->list.solids, *environment.shadowVolume, environment.sunDirection);
  }

  void Draw(const Shot& shot) {
    View view = shot.IsMain() ? View::OfWorld(*shot.camera, environment) : View::OfCloseUp(*shot.camera);
    const bool withShadows = shot.IsMain() && environment.shadowVolume;
    // Changes the view, so it must come before Use uploads it.
    if (withShadows) shadows.ApplyTo(view);
    Use(view);

    if (shot.IsMain() || shot.HasSolids()) {
      // Each such shot starts with empty depth, so a later camera's solids cover an earlier one's
      // whatever their distances.
      StartDepth();
      models.Draw(shot.list.solids, view, withShadows);
      cubes.Draw(shot.list.cubes);
      if (shot.IsMain()) DrawSky();
    }
    // A sky without solids doesn't count, so the layers then go by list order alone.
    DrawLayered(shot.list, view, shot.HasSolids());
  }

  void DrawSky() {
    sky.Use();
    // The strip has no vertex data, which leaves the shader to place its corners by gl_VertexID.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }

  void DrawLayered(const DrawList& list, const View& view, bool behindSolids) {
    if (!behindSolids) glDisable(GL_DEPTH_TEST);
    sprites.Upload(list.quads);
    // For sprites, mesh, mesh, sprites: depth is cleared before the first mesh, kept for the
    // second, and the test goes off for the last sprites. That clear also drops the depth of the
    // solids, so from there on the layers cover them.
    bool followsModel = false;
    for (const auto& item : list.layered) {
      const auto* model = std::get_if<DrawList::Model>(&item);
      if (model != nullptr) {
        // Meshes in a row are parts of one thing, and hide each other.
        if (!followsModel) StartDepth();
        // Passed one at a time, because ModelPass sorts what it gets in one call and would break
        // the list's order.
        models.Draw({model, 1}, view, false);
      } else {
        if (followsModel) glDisable(GL_DEPTH_TEST);
        sprites.Draw(std::get<DrawList::SpriteBatch>(item));
      }
      followsModel = model != nullptr;
    }
  }

  static void StartDepth() {
    glEnable(GL_DEPTH_TEST);
    // Takes effect only while depth writes are on, which is why SpritePass turns them on again.
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  void Use(const View& view) {
    Gl::Fill(GL_UNIFORM_BUFFER, viewBuffer, std::span(&view, 1), GL_STREAM_DRAW);
    // The same binding point that Program gives to its View block.
    glBindBufferBase(GL_UNIFORM_BUFFER, Gl::kViewBinding, viewBuffer);
  }

  // Members are built in this order: the shadows' settings depend on inSoftware, and the passes
  // keep references to meshes and textures, which are destroyed after them.
  bool inSoftware = DrawsInSoftware();
  SmoothingBudget smoothing;
  DeviceMeshes meshes;
  DeviceTextures textures;
  ShadowMap shadows;
  ModelPass models;
  CubePass cubes;
  SpritePass sprites;
  Program sky;
  Gl::Buffer viewBuffer;
  std::optional<FrameBuffer> multisampled;
  std::optional<FrameBuffer> picture;

  Environment::Settings environment;
  std::vector<Shot> shots;
  DrawList overlays;
};

Renderer::Renderer(const std::filesystem::path& assetFolder)
    : pipeline(std::make_unique<Pipeline>(assetFolder / "shaders")) {}

// Defined here because unique_ptr can delete Pipeline only where the class is complete.
Renderer::~Renderer() = default;

void Renderer::DrawScene() {
  pipeline->DrawScene();
}

void Renderer::DrawOnTop(const DrawList& list) {
  pipeline->DrawOnTop(list);
}

void Renderer::Present(Int2 corner) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  pipeline->Picture().CopyTo(0, corner);
}

void Renderer::NoteFrameTime(float seconds) {
  pipeline->NoteFrameTime(seconds);
}

std::unique_ptr<Texture> Renderer::ReadBack() const {
  return pipeline->Picture().ReadBack();
}

}  // namespace Engine
