#pragma once

#include "core/prelude.h"

/// Changes of the time scale that can be taken back, the latest first.
namespace Pavok::TimeController {

void UpdateTimeScale(float timeScale);

/// With nothing to take back, the scale becomes 1.
void UndoTimeScale();

/// Also forgets the earlier changes.
void ResetToDefault(float timeScaleDefault);

}  // namespace Pavok::TimeController
