/*
 * Holds what the screens share: the frame of a popup window, the room above the ads, two endless
 * animations and the wiring of clicks. AddWindow nests root, room, holder and panel, so that
 * hiding, clearing the ads, shrinking to fit and popping up each act on an object of their own.
 */
#include "app/screens/window.h"

#include "core/game_config.h"
#include "core/interfaces/feedback.h"
#include "framework/services/service_container.h"
#include "ui/common/ad_margin.h"
#include "ui/common/fit_in_room.h"
#include "ui/common/icon_scale.h"
#include "ui/common/popup_scale.h"

namespace Brokkel::App {
namespace {

using namespace Runtime::UI;

constexpr float kRibbonOverhang = 90;
constexpr Vec2 kClearance{50, 16};  ///< Around a panel. Its close button juts out at the side.
constexpr float kSecondsPerTurn = 24;

}  // namespace

Window AddWindow(SceneObject& parent, std::string name, std::string title, Vec2 size, float adDp) {
  SceneObject& root = Hidden(AddGroup(parent, std::move(name)).Object());
  // Added to the root before the room, so it lies behind the panel and also dims the part reserved
  // for ads.
  AddDim(root);

  // What must fit in the room: a panel of 900 by 780 needs 900 + 100 = 1000 by 780 + 90 + 32 =
  // 902.
  const Vec2 outline = size + Vec2(0, kRibbonOverhang) + 2.0f * kClearance;
  SceneObject& holder = AddWidget(AddRoomAboveAds(root, adDp), "Holder", At({0, 0}, outline));
  // Kept off the panel, which PopupScale animates, so that the two scales do not overwrite each
  // other.
  holder.Add<FitInRoom>();
  // Half the overhang down, which leaves the whole 90 units above the panel for the ribbon.
  SceneObject& panel = AddPanel(holder, At({0, -kRibbonOverhang / 2}, size), std::move(title));
  panel.Add<PopupScale>(PopupScale::Settings{.activeOnEnable = true});
  return {root, panel};
}

SceneObject& AddRoomAboveAds(SceneObject& parent, float adDp) {
  SceneObject& room = AddWidget(parent, "Room");
  room.Add<AdMargin>(adDp);
  return room;
}

void AddSunburst(SceneObject& parent, const Placement& place, Color tint) {
  SceneObject& rays = AddPicture(parent, place, "effects/sunburst.png", tint).Object();
  const auto turn = [&rays](float degrees) { rays.SetLocalRotation(FromEuler({0, 0, degrees})); };
  // A full turn ends where it began, so the loop has no jump, and linear easing keeps the speed at
  // 15 degrees a second.
  TweenValue(
      rays, [] { return 0.0f; }, turn, -360.0f, kSecondsPerTurn)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever);
}

void Pulse(SceneObject& object, float scale, float seconds) {
  // A target below 1 works as well, and makes the object shrink and not grow.
  object.Add<IconScale>(IconScale::Settings{.loop = Tween::kForever,
                                            .timeScale = seconds,
                                            .ease = Ease::InOutSine,
                                            .beginScale = Vec3(1),
                                            .endScale = Vec3(scale)});
}

SceneObject& Hidden(SceneObject& object) {
  object.SetActive(false);
  return object;
}

void WireClick(const ThemedButton& button, const Tracked& owner, std::function<void()> action) {
  // The sound service is looked up at each click, so it has to be registered by the first click
  // and not when the screen is built. The sound comes before the action, and so is requested even
  // if the action closes the window. An empty `action` would throw when clicked.
  button.button.OnClick.Subscribe(owner, [action = std::move(action)] {
    ServiceContainer::Global().Get<ISoundHandler>()->PlaySFX(GameConfig::CLICK_BUTTON);
    action();
  });
}

}  // namespace Brokkel::App
