/*
 * Writes the rounds left and the magazine's size to a label, keeping the size between updates
 * because UpdateBullet brings only the current count.
 */
#pragma once

#include <fmt/core.h>

#include "core/implements.h"
#include "core/interfaces/screens.h"
#include "engine/widgets/label.h"

namespace Brokkel::Runtime::UI {

/// The count of rounds in the magazine.
class BulletBar final : public Component, public IBulletStatUI {
 public:
  using Interfaces = Implements<IBulletStatUI>;

  struct Parts {
    Ref<Label> amountTxt;
  };

  explicit BulletBar(Parts parts) : parts(parts) {}

  void ResetStats(int max, int current) override {
    // Must be set before UpdateBullet prints it: ResetStats(30, 12) gives "12/30".
    maxBullet = max;
    UpdateBullet(current);
  }

  void UpdateBullet(int currentBullet) override {
    parts.amountTxt->SetText(fmt::format("{}/{}", currentBullet, maxBullet));
  }

 private:
  Parts parts;
  int maxBullet = 0;
};

}  // namespace Brokkel::Runtime::UI
