#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace Engine {

/// A list of handlers, called in the order they subscribed. A subscription ends with its owner.
///
/// Raising works on a snapshot, so a handler may subscribe, unsubscribe or destroy the sender. Several
/// threads may raise at once, as long as nobody subscribes meanwhile.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Tracked& owner, Handler handler) {
    auto changed = LiveSubscriptions();
    changed->push_back({owner.Lifetime(), std::move(handler)});
    subscriptions = std::move(changed);
  }

  /// Ends every subscription of `owner`.
  void Unsubscribe(const Tracked& owner) {
    auto changed = LiveSubscriptions();
    std::erase_if(*changed, [&](const Subscription& s) { return s.owner == owner.Lifetime(); });
    subscriptions = std::move(changed);
  }

  void Clear() { subscriptions.reset(); }

  bool HasSubscribers() const { return subscriptions && std::ranges::any_of(*subscriptions, IsLive); }

  void Raise(Args... arguments) const {
    const auto snapshot = subscriptions;
    if (!snapshot) return;
    for (const Subscription& subscription : *snapshot) {
      if (IsLive(subscription)) subscription.handler(arguments...);
    }
  }

 private:
  struct Subscription {
    Watch owner;
    Handler handler;
  };
  using List = std::vector<Subscription>;

  static bool IsLive(const Subscription& subscription) { return subscription.owner.IsAlive(); }

  std::shared_ptr<List> LiveSubscriptions() const {
    auto live = std::make_shared<List>();
    if (subscriptions) std::ranges::copy_if(*subscriptions, std::back_inserter(*live), IsLive);
    return live;
  }

  std::shared_ptr<const List> subscriptions;
};

}  // namespace Engine
