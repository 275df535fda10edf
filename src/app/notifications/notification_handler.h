#pragma once

#include "core/prelude.h"

namespace Pavok::NotificationHandler {

/// A simpler scheme than NotificationManager's: one reminder, a day from now, on a channel of its own. It
/// cancels nothing and asks for no permission.
void NotificationInitialize();

}  // namespace Pavok::NotificationHandler
