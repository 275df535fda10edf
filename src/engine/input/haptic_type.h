#pragma once

namespace Engine {

/// The vibration patterns that a device offers.
enum class HapticType { Selection, LightImpact, MediumImpact, HeavyImpact };

}  // namespace Engine
