#pragma once

#include "engine/graphics/texture.h"

/// White shapes that are made in code, once. Sliced through their middle, they give rounded corners.
namespace Engine::Shapes {

const Texture& Disc();

/// A square with a round, soft-edged hole that reaches its sides.
const Texture& SoftHole();

}  // namespace Engine::Shapes
