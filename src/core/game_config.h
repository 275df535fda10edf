/*
 * Holds, as compile-time constants, the texts and numbers that separate parts of the game have to
 * agree on. The layer masks are built from the layer numbers, and the sound keys serve twice:
 * singly, as names to look a clip up by, and together in kSoundKeys, the list that
 * SoundDataSO::DeclareKeysOf walks.
 */
#pragma once

#include <array>

#include "core/sound_key.h"
#include "engine/scene/layer.h"

namespace Brokkel {

/// The game's named constants.
struct GameConfig {
  // Save keys
  static constexpr const char* IS_RATED = "IsRated";
  // A save key's text is what finds the stored value, so changing it loses sight of what players
  // have already saved.
  static constexpr const char* NEVER_RATE = "NeverRate";
  static constexpr const char* WAS_SHOW_RATE = "WasShowRate";

  // Scenes
  static constexpr const char* HOME_SCENE = "HomeScene";
  static constexpr const char* MAIN_SCENE = "MainScene";
  static constexpr const char* SPLASH_SCENE = "SplashScene";

  // Layers
  static constexpr int GroundLayer = 6;
  static constexpr int ChunkCollisionLayer = 7;
  static constexpr int GiftBoxLayer = 8;
  static constexpr int GunLayer = 9;

  // The masks name the layer constants, not their numbers, so a renumbered layer carries through
  // to them.
  static constexpr LayerMask ChunkCollisionMask = MaskOf(ChunkCollisionLayer);
  static constexpr LayerMask GunMask = MaskOf(GunLayer);
  /// What stops a bullet.
  static constexpr LayerMask BulletImpactMask = MaskOf(GroundLayer, ChunkCollisionLayer, GiftBoxLayer);
  /// What a touch must begin on to fire.
  static constexpr LayerMask FireableMask = MaskOf(GiftBoxLayer, ChunkCollisionLayer);

  /// Levels in a stage. They share a map, and the last is a boss.
  static constexpr int LevelPerState = 4;

  // Sounds
  static constexpr SoundKeyAttribute CLICK_BUTTON{"CLICK_BUTTON"};
  // SoundDataSO::GetByName compares the whole text, case included, so a key that differs from its
  // table entry by one letter finds no clip.
  static constexpr SoundKeyAttribute EndingExplosion{"EndingExplosion"};
  static constexpr SoundKeyAttribute IdleHelicopter{"IdleHelicopter"};
  static constexpr SoundKeyAttribute MG_Impact{"MG_Impact"};
  static constexpr SoundKeyAttribute RocketImpact{"RocketImpact"};
  static constexpr SoundKeyAttribute VictorySFX{"VictorySFX"};
  static constexpr SoundKeyAttribute GunUnlockedSFX{"GunUnlockedSFX"};
  static constexpr SoundKeyAttribute VoxelImpactSFX{"VoxelImpactSFX"};
  static constexpr SoundKeyAttribute MG_Lv1{"MG_Lv1"};
  static constexpr SoundKeyAttribute MG_Lv2{"MG_Lv2"};
  static constexpr SoundKeyAttribute MG_Lv3{"MG_Lv3"};
  static constexpr SoundKeyAttribute MG_Lv4{"MG_Lv4"};
  static constexpr SoundKeyAttribute Rocket_Lv1{"Rocket_Lv1"};
  static constexpr SoundKeyAttribute Rocket_Lv2{"Rocket_Lv2"};
  static constexpr SoundKeyAttribute Rocket_Lv3{"Rocket_Lv3"};
  static constexpr SoundKeyAttribute Rocket_Lv4{"Rocket_Lv4"};

  // A new key has to be added here by hand too. The array's size is deduced, so a forgotten key
  // still compiles, but DeclareKeysOf passes it over, and Refesh then drops its entry unless
  // another class declares it.
  static constexpr std::array kSoundKeys{CLICK_BUTTON, EndingExplosion, IdleHelicopter, MG_Impact,
                                         RocketImpact, VictorySFX,      GunUnlockedSFX, VoxelImpactSFX,
                                         MG_Lv1,       MG_Lv2,          MG_Lv3,         MG_Lv4,
                                         Rocket_Lv1,   Rocket_Lv2,      Rocket_Lv3,     Rocket_Lv4};
};

}  // namespace Brokkel
