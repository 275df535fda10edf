/*
 * Assembles the fixed part of a level's scene: ground, cameras, gun view, gift box, debris,
 * controllers and service bindings. BuildWorld creates the objects in order and passes earlier
 * ones to the components that need them. Two virtual cameras follow one orbit pivot, and Framing
 * sets their distances to suit the building. The guns have a camera and layer of their own, apart
 * from the world's view.
 */
#include "app/world/world.h"

#include "app/data/tuning_data.h"
#include "app/world/effects.h"
#include "app/world/framing.h"
#include "app/world/templates.h"
#include "app/world/view_anchor.h"
#include "app/world/voxel_model.h"
#include "core/game_config.h"
#include "engine/graphics/camera_brain.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/widgets/animator.h"
#include "framework/services/service_binding.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/guns/gun_controller.h"
#include "gameplay/level/game_controller.h"
#include "gameplay/level/gift_box.h"
#include "gameplay/level/play_time_handler.h"
#include "voxel/debris/voxel_fragment_particle_system.h"

namespace Brokkel::App {
namespace {

using namespace Runtime;

/// Wide enough that no piece can leave it, and thick enough that none passes through.
constexpr Bounds kGround{{-400, -10, -400}, {400, 0, 400}};

constexpr float kBlendSeconds = 0.9f;
constexpr float kFirstBearing = -28;  ///< Degrees round from the building's front.

// Shares of the screen's width and height, then depth in units: on a 1000 by 2000 screen the gun
// sits at pixel (790, 380), 3.2 units away.
constexpr Vec3 kGunPlace{0.79f, 0.19f, 3.2f};
constexpr Vec3 kGunRestingAim{-17, -15, 0};

// Framing keeps the building at least 15 units clear of the camera, with this depth in mind. Raise
// both together, or the box may fly into the building.
constexpr float kGiftDepth = 12;
constexpr float kGiftHeight = 1.5f;

void AddGround(SceneObject& scene) {
  SceneObject& ground = scene.AddChild("Ground");
  ground.SetLayer(GameConfig::GroundLayer);
  // The box's top is at height 0, where the map puts the top of its ground sheet, so pieces come
  // to rest on the visible ground.
  ground.Add<Collider>(BakeBox(kGround));
}

SceneObject& AddMainCamera(SceneObject& scene) {
  SceneObject& camera = scene.AddChild("Main Camera");
  // The interface and gun layers are masked out, as the gun camera draws the guns. The field of
  // view must be the one Framing works its distances out for, or the building won't fill its
  // planned share of the screen.
  camera.Add<Camera>(Camera::Settings{.isMain = true,
                                      .layers = ~MaskOf(kUiLayer, GameConfig::GunLayer),
                                      .fieldOfView = Framing::kFieldOfView,
                                      .nearPlane = 2,
                                      .farPlane = 3000});
  camera.Add<CameraBrain>(kBlendSeconds);
  return camera;
}

VirtualCamera& AddView(SceneObject& scene, const std::string& name, int priority, SceneObject& pivot) {
  return scene.AddChild(name).Add<VirtualCamera>(
      VirtualCamera::Settings{.priority = priority, .fieldOfView = Framing::kFieldOfView, .follow = pivot});
}

GunController& AddGuns(SceneObject& scene) {
  SceneObject& view = scene.AddChild("Gun View");
  view.SetLayer(GameConfig::GunLayer);
  // Order 1 puts this view over the main camera's, so the building can't cover the gun. Its lens
  // is separate from Framing's and can change without moving the level's cameras.
  auto& camera = view.Add<Camera>(
      Camera::Settings{.order = 1, .layers = GameConfig::GunMask, .fieldOfView = 40, .farPlane = 20});

  SceneObject& visual = view.AddChild("Visual");
  SceneObject& corner = visual.AddChild("Corner");
  corner.Add<ViewAnchor>(camera, kGunPlace);
  // ViewAnchor sets the corner's position again on each resize. The resting turn sits on a child,
  // apart from the object that is being placed.
  SceneObject& holder = corner.AddChild("Gun Holder");
  holder.SetLocalRotation(FromEuler(kGunRestingAim));
  return view.Add<GunController>(GunController::Parts{
      .visual = visual, .leftBottom = visual.AddChild("Left Bottom"), .gunHolder = holder});
}

void AddGiftBox(SceneObject& camera) {
  SceneObject& box = camera.AddChild("Gift Box");
  // A child of the camera, so the box keeps its place in the view while the camera orbits.
  box.SetLocalPosition({0, 0, kGiftDepth});
  box.SetLayer(GameConfig::GiftBoxLayer);

  // Wider than it looks: it is a moving target, and a bullet takes a moment to arrive.
  SceneObject& visual = box.AddChild("Visual");
  // Half extents: (0.75, 0.9, 0.45), a box 1.5 wide and 1.8 tall around a present 1.5 tall.
  const Vec3 reach = Vec3(0.5f, 0.6f, 0.3f) * kGiftHeight;
  visual.Add<Collider>(BakeBox({-reach, reach}), Collider::Role::QueriesOnly);

  SceneObject& halo = visual.AddChild("Halo");
  // The camera looks along positive z, so this puts the halo behind the present.
  halo.SetLocalPosition({0, 0, kGiftHeight / 2});
  halo.Add<SpriteRenderer>(SpriteRenderer::Settings{.texture = LoadTexture("effects/sunburst.png"),
                                                    .tint = Color::Hex(0xFFE45C),
                                                    .size = Vec2(kGiftHeight * 1.9f)});

  SceneObject& present = visual.AddChild("Present");
  const auto model = VoxelModel::Load(kGiftBoxModel);
  // Scales by height alone, so a model 6 units tall gets 0.25 and its width follows.
  model->AddCentred(present, kGiftHeight / model->mesh->GetBounds().Size().y);

  auto& animator = visual.Add<Animator>();
  // Both curves last six seconds and end in the pose they began with, so the loop has no visible
  // jump. The halo's turn is linear to keep its speed even across the seam.
  const Curve swing{{0, -1}, {1.5f, 1}, {3, -1}, {4.5f, 1}, {6, -1}};
  const Curve round{{0, 0}, {6, 1, Ease::Linear}};
  animator.AddState("Float")
      .Move(present, {0, 0.1f, 0}, swing)
      .Turn(present, {0, 40, 7}, swing)
      .Turn(halo, {0, 0, 360}, round)
      .Loop();
  animator.Play("Float");

  box.Add<GiftBox>(visual, GiftBoxTuning());
}

}  // namespace

void BuildWorld(SceneObject& scene) {
  AddGround(scene);
  AddGiftBox(AddMainCamera(scene));
  auto& debris = scene.AddChild("Debris").Add<VOX::VoxelFragmentParticleSystem>();

  // Made before the game controller and Framing, which both take a reference to it.
  SceneObject& finale = FinaleTemplate().Instantiate(&scene);
  SceneObject& level = scene.AddChild("Level");
  level.Add<ImpulseSource>();
  auto& game = level.Add<GameController>(finale);
  level.Add<PlayTimeHandler>();

  SceneObject& pivot = scene.AddChild("Orbit");
  pivot.SetLocalRotation(FromEuler({0, kFirstBearing, 0}));
  // Both views follow the same pivot, so they share its bearing, and the preview has the higher
  // priority.
  VirtualCamera& preview = AddView(scene, "Preview Camera", 1, pivot);
  VirtualCamera& gameplay = AddView(scene, "Gameplay Camera", 0, pivot);
  auto& orbit = pivot.Add<CameraController>(
      CameraController::Parts{.previewCamera = preview.Object(), .gameplayCamera = gameplay}, CameraTuning());
  // Added after the GameController, which spawns the building. Framing looks for the building
  // once, in OnCreate. If it finds none it returns before subscribing to resizes, and the cameras
  // are never fitted.
  pivot.Add<Framing>(
      Framing::Parts{.level = level, .previewCamera = preview, .gameplayCamera = gameplay, .finale = finale});

  SceneObject& bindings = scene.AddChild("World Bindings");
  // The game controller is bound under its interfaces, so it needs a component apart from the
  // others, which use the default binding.
  bindings.Add<ServiceBinding>(std::vector{Bind(game)}, ServiceBinding::BindTypes::AllInterfaces);
  bindings.Add<ServiceBinding>(std::vector{Bind(AddGuns(scene)), Bind(orbit), Bind(debris)});
}

}  // namespace Brokkel::App
