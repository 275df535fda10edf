#pragma once

#include "core/prelude.h"
#include "engine/timing/routine.h"
#include "engine/widgets/button.h"

namespace Brokkel::Runtime::UI {

/// Waits for the first click of a button after it was made. It stops listening then, or when it is destroyed.
class OnClickYield final : public Condition {
 public:
  explicit OnClickYield(Button& button) {
    button.OnClick.Subscribe(listener, [this, &button] {
      _isDone = true;
      button.OnClick.Unsubscribe(listener);
    });
  }

  bool KeepWaiting() const override { return !_isDone; }

 private:
  Tracked listener;
  bool _isDone = false;
};

namespace ButtonExtension {

/// `co_await ButtonExtension::OnClickWait(button);`
inline OnClickYield OnClickWait(Button& button) {
  return OnClickYield(button);
}

}  // namespace ButtonExtension

}  // namespace Brokkel::Runtime::UI
