#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision_shape.h"
#include "engine/physics/query_grid.h"
#include "engine/physics/rigid_body.h"

namespace Engine {

/// Units, at the most, by which a falling piece's hull may fall short of the surface that rays meet.
inline constexpr float kHullShortfall = 0.05f;

/// One object of the Bullet world, for as long as this exists: a standing collider on its own, or a falling
/// body with all of its colliders. A change makes a new one.
struct Actor {
  struct Part {
    Ref<Collider> collider;
    CollisionData shape;
    btTransform pose;  ///< Of the collider, in the actor's space.
  };

  static std::unique_ptr<Actor> Standing(Collider& collider, Ref<RigidBody> body, bool solid);

  /// Carries on with the motion of `before`, if there is one.
  static std::unique_ptr<Actor> Falling(RigidBody& body, std::span<Collider* const> colliders,
                                        const Actor* before, bool keepsPose);

  static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }

  ~Actor();

  bool IsFalling() const { return compound != nullptr; }

  /// Of a falling body of many parts: their boxes, with room for the shortfall of their hulls, in its space.
  /// Made by the first query that needs it, from any thread; a body that is changed again before anything
  /// looks into it never pays for one.
  const QueryGrid<const Part>* PartGrid() const;

  btRigidBody& Awake() {
    object.activate();
    return object;
  }

  Ref<RigidBody> body;
  int party = 0;  ///< The same for all actors that count as one in a contact.
  std::vector<Part> parts;
  std::unique_ptr<btCompoundShape> compound;
  btRigidBody object{0, nullptr, nullptr};
  GridPlace place;              ///< In the world's grid of actors, for the queries.
  btVector3 partsMin{0, 0, 0};  ///< The box of all parts, in its space, if it grids them.
  btVector3 partsMax{0, 0, 0};

  // Of a falling body. Bullet's pose is that of the centre of mass.
  btVector3 centreOfMass{0, 0, 0};  ///< In the scene object's space.
  float thickness = 0;              ///< Its smallest extent.
  btTransform lastPose;             ///< Before the latest step, as are these two.
  btVector3 lastVelocity{0, 0, 0};
  btVector3 lastSpin{0, 0, 0};
  bool isShownAtRest = false;

 private:
  struct PartsInGrid {
    std::once_flag made;
    std::unique_ptr<QueryGrid<const Part>> grid;
    std::vector<GridPlace> places;  ///< Of the parts, in their order.
  };
  mutable PartsInGrid partGrid;
};

}  // namespace Engine
