#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/primitives.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

// Things to drop and things to drop them on, for the physics tests and benchmarks.
namespace Testing::Yard {

using namespace Engine;

inline constexpr int kWallLayer = 7;

inline Collider& AddGround() {
  return SceneObject::Create("Ground").Add<Collider>(BakeBox({{-400, -10, -400}, {400, 0, 400}}));
}

/// A standing triangle mesh.
inline Collider& AddWall(const Bounds& box) {
  SceneObject& wall = SceneObject::Create("Wall");
  wall.SetLayer(kWallLayer);
  return wall.Add<Collider>(BakeMesh(BoxMesh(box), false));
}

/// A falling box with its corner at `position`, whose collider is on a child. A `trimmed` box has its far
/// corner drawn in by a hair, so that its solid is a hull and not a box.
inline RigidBody& AddPiece(Vec3 position, Vec3 size, bool trimmed = false) {
  SceneObject& piece = SceneObject::Create("Piece");
  piece.SetPosition(position);
  MeshData mesh = BoxMesh({Vec3(0), size});
  for (Vec3& corner : mesh.positions) {
    if (trimmed && corner == size) corner -= 0.005f;
  }
  piece.AddChild("Hull").Add<Collider>(BakeMesh(mesh, true));
  return piece.Add<RigidBody>(RigidBody::Settings{.mass = size.x * size.y * size.z * 25});
}

/// Pieces of one to six cells a side, spinning and hurled downwards.
inline std::vector<Ref<RigidBody>> AddTumblingPieces(int count) {
  RandomStream random(3);
  const auto vector = [&](float min, float max) {
    return Vec3{random.Range(min, max), random.Range(min, max), random.Range(min, max)};
  };
  std::vector<Ref<RigidBody>> pieces;
  for (int i = 0; i < count; ++i) {
    const Vec3 slot(Int3(i % 7 - 3, i / 49 + 4, i / 7 % 7 - 3));
    RigidBody& piece = AddPiece(slot * 1.8f, glm::floor(vector(1, 6.9f)) * 0.2f);
    piece.SetVelocity(vector(-2, 2) - kUp * random.Range(0.0f, 25.0f));
    piece.SetAngularVelocity(vector(-5, 5));
    pieces.emplace_back(piece);
  }
  return pieces;
}

/// `rays`: cast in one frame, at the most, but for those that must look.
inline ParticleSystem& AddDebris(Vec3 position, int count, int rays = 3000) {
  SceneObject& emitter = SceneObject::Create("Debris");
  emitter.SetPosition(position);
  return emitter.Add<ParticleSystem>(ParticleSystem::Settings{.burst = count,
                                                              .maxParticles = count,
                                                              .deactivateWhenDone = true,
                                                              .lifetime = Vec2(2),
                                                              .size = Vec2(0.2f),
                                                              .speed = {0, 4},
                                                              .radius = 1,
                                                              .gravity = 16,
                                                              .floor = 0,
                                                              .collidesWith = MaskOf(kWallLayer),
                                                              .maxCollisionShapes = rays});
}

}  // namespace Testing::Yard
