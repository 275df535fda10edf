#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

class RigidBody;

/// A body has begun to touch something.
struct Contact {
  Ref<RigidBody> otherBody;  ///< Empty for a collider that has none.
  std::vector<Vec3> points;  ///< In the world. A handful at most, spread over all that touches.
  Vec3 relativeVelocity{0};  ///< Of the other party, at the fastest point, before the blow. Units a second.
};

/// Makes its object, with the colliders at and below it, one body. Unless it is kinematic it falls, with a
/// centre of mass and an inertia that follow from its colliders. Without a convex collider it stays where it
/// is.
class RigidBody final : public Component {
 public:
  struct Settings {
    float mass = 1;
    bool kinematic = false;
  };

  RigidBody();
  explicit RigidBody(Settings settings);
  ~RigidBody() override;

  float Mass() const { return settings.mass; }
  void SetMass(float mass);

  bool IsKinematic() const { return settings.kinematic; }
  void SetKinematic(bool kinematic);

  /// Units, and radians, a second.
  Vec3 Velocity() const;
  Vec3 AngularVelocity() const;
  void SetVelocity(Vec3 velocity);
  void SetAngularVelocity(Vec3 velocity);

  /// Both act for the next step.
  void AddForce(Vec3 force);
  void AddTorque(Vec3 torque);

  /// Lets a sleeping body feel its surroundings again. If it is still at rest it soon drops off.
  void WakeUp();
  bool IsSleeping() const;

  /// Once for each party that it begins to touch, and again if another part of it then strikes that party, as
  /// when it topples over an edge. It comes after the step, so a handler may change any body.
  Event<const Contact&> OnContactBegin;

 private:
  friend class Collider;
  friend class PhysicsWorld;

  void OnCreate() override;
  void OnEnable() override { MarkChanged(); }
  void OnDisable() override;
  void OnMoved() override;

  void MarkChanged();
  void Sync();
  /// Its presence in the world, up to date. Null unless it can fall.
  struct Actor* Current() const;

  Settings settings;
  std::unique_ptr<Actor> falling;
  bool changed = false;
  bool teleported = false;
};

}  // namespace Engine
