#pragma once

#include "core/prelude.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Pavok {

/// Makes the copies of a template reusable. It goes on the template's root, and each template has its own
/// pool.
class PoolSupporter : public Component {
 public:
  struct Settings {
    float timer = 1;  ///< Seconds of game time until it returns by itself.
    bool autoReturn = true;
    bool enablePooling = true;  ///< Without it, every spawn is new and every return destroys.
  };

  explicit PoolSupporter(Settings settings) : settings(settings) {}

  /// The copy parked longest, or a new one. It is activated first and moved afterwards.
  static PoolSupporter& Spawn(const Template& prefab, SceneObject* parent = nullptr);
  static PoolSupporter& Spawn(const Template& prefab, Vec3 position);
  static PoolSupporter& Spawn(const Template& prefab, Vec3 position, Quat rotation);
  static PoolSupporter& Spawn(const Template& prefab, SceneObject* parent, Vec3 position);

  /// Parks it now. A second return is ignored.
  void ToPool();
  static void AllObjectReturnPool();

  /// Destroys everything that is parked or was spawned without a parent. None of it takes another step.
  static void ResetPool();

 protected:
  /// After each activation by a spawn.
  virtual void OnPreSpawn() {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine AutoReturn_IE();

  Settings settings;
  int poolingID = 0;
  bool inPool = false;
};

}  // namespace Pavok
