/*
 * Aims by trying random points of the screen and keeping those where a touch would reach something
 * to shoot. A burst presses on one target, sweeps on to others while the gun keeps shooting, then
 * lifts the finger and waits. `finger` remembers the last point touched, from which the next sweep
 * starts and the next target's distance is measured.
 */
#include "tests/support/game/marksman.h"

#include "core/game_config.h"
#include "engine/graphics/screen.h"
#include "engine/physics/physics.h"
#include "engine/widgets/pointer.h"
#include "gameplay/guns/gun_controller.h"
#include "gameplay/level/gift_box.h"

namespace Testing {
namespace {

using namespace Runtime;

constexpr int kGlances = 400;   ///< Points looked at for one choice, at the most...
constexpr int kCandidates = 4;  ///< ...until so many show something to shoot.
constexpr int kSweepFrames = 10;
constexpr int kSweepsInABurst = 8;
constexpr float kReactionSeconds = 0.15f;

}  // namespace

bool Marksman::FireBurst() {
  const std::optional<Vec2> first = FindTarget();
  if (!first) return false;
  game.GetPhone().Press(0, finger = *first);
  game.Step();

  const Ref<GunController> guns = Game::InScene<GunController>();
  const auto isFiring = [&] {
    // The state comes first, so that the guns aren't asked once play has ended.
    return Game::State() == GameState::Playing && guns->CurrentAction() == GunController::ActionType::Shoot;
  };
  // At most 8 sweeps of 10 frames, so about 1.3 s.
  for (int sweep = 0; sweep < kSweepsInABurst && isFiring(); ++sweep) {
    // A rocket waits for its interval wherever the finger is, so that one stays put.
    Sweep(guns->GetGunType() == GunType::MachineGun ? FindTarget().value_or(finger) : finger);
  }
  game.GetPhone().Release(0, finger);
  game.Run(kReactionSeconds);
  return true;
}

std::optional<Vec2> Marksman::FindTarget() {
  if (const auto box = FindGiftBox()) return box;
  std::optional<Vec2> nearest;
  for (int glance = 0, found = 0; glance < kGlances && found < kCandidates; ++glance) {
    // Braces fix the order of the two draws, so a seed keeps giving the same points.
    const Vec2 point = Vec2{random.Value(), random.Value()} * Screen::Size();
    if (!CanShootAt(point)) continue;
    ++found;
    // Of up to four finds the nearest to the finger wins, which keeps the sweep short.
    if (!nearest || glm::distance(point, finger) < glm::distance(*nearest, finger)) nearest = point;
  }
  return nearest;
}

bool Marksman::CanShootAt(Vec2 point) {
  return Rect{Vec2(0), Screen::Size()}.Contains(point) &&
         Physics::Raycast(Camera::Main()->ScreenPointToRay(point), 1000, GameConfig::FireableMask) &&
         Pointer::Raycast(point).empty() && !game.IsCovered(point);
}

std::optional<Vec2> Marksman::FindGiftBox() {
  const auto* box = Camera::Main()->Object().FindInChildren<GiftBox>();
  if (box == nullptr || box->GetState() != GiftBox::State::Active) return std::nullopt;
  const Vec2 point = Camera::Main()->WorldToScreen(box->Object().Position());
  // A box in the left quarter is left alone: on a screen 540 wide, x must be above 135.
  const bool isWellInView = point.x > Screen::Size().x / 4;
  return isWellInView && CanShootAt(point) ? std::optional(point) : std::nullopt;
}

void Marksman::Sweep(Vec2 to) {
  // Kept apart because `finger` moves with each frame; the tenth lands on `to` itself.
  const Vec2 from = finger;
  for (int frame = 1; frame <= kSweepFrames; ++frame) {
    game.GetPhone().Move(0, finger = glm::mix(from, to, float(frame) / kSweepFrames));
    game.Step();
  }
}

}  // namespace Testing
