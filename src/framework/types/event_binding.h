/*
 * Wraps callables so that they can be compared, and keeps them in a subscriber's two lists:
 * handlers that take the event, and handlers that take nothing. Code that raises events reads both
 * lists through the interface and gets copies, so a handler may add or remove others while a copy
 * is being run. To remove a handler later, keep the EventHandler that was added, since wrapping
 * the same function again gives an unequal one.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ref.h"

namespace Brokkel {

/// A function that equals its own copies and nothing else, so that it can be found in a list again.
template <class... Args>
class EventHandler {
 public:
  // An EventHandler is itself callable with these arguments. It is excluded so that passing one
  // copies it and shares its function, on which equality rests.
  template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, EventHandler>)
  EventHandler(Function action)
      : function(std::make_shared<std::function<void(Args...)>>(std::move(action))) {}

  void operator()(Args... arguments) const { (*function)(arguments...); }
  // Compares the shared pointers, not what the functions do.
  bool operator==(const EventHandler&) const = default;

 private:
  std::shared_ptr<std::function<void(Args...)>> function;
};

/// One subscriber of an EventBus.
template <class T>
class IEventBinding : public Tracked {
 public:
  using Handler = EventHandler<const T&>;
  using NoArgsHandler = EventHandler<>;

  virtual ~IEventBinding() = default;

  virtual std::vector<Handler> OnEvent() const = 0;
  virtual void SetOnEvent(std::vector<Handler> handlers) = 0;
  virtual std::vector<NoArgsHandler> OnEventNoArgs() const = 0;
  virtual void SetOnEventNoArgs(std::vector<NoArgsHandler> handlers) = 0;
};

template <class T>
class EventBinding final : public IEventBinding<T> {
 public:
  using typename IEventBinding<T>::Handler;
  using typename IEventBinding<T>::NoArgsHandler;

  explicit EventBinding(Handler handler) { Add(std::move(handler)); }
  explicit EventBinding(NoArgsHandler handler) { Add(std::move(handler)); }

  void Add(Handler handler) { onEvent.push_back(std::move(handler)); }
  void Add(NoArgsHandler handler) { onEventNoArgs.push_back(std::move(handler)); }

  /// Takes back the latest Add of that handler.
  void Remove(const Handler& handler) { RemoveLast(onEvent, handler); }
  void Remove(const NoArgsHandler& handler) { RemoveLast(onEventNoArgs, handler); }

  std::vector<Handler> OnEvent() const override { return onEvent; }
  void SetOnEvent(std::vector<Handler> handlers) override { onEvent = std::move(handlers); }
  std::vector<NoArgsHandler> OnEventNoArgs() const override { return onEventNoArgs; }
  void SetOnEventNoArgs(std::vector<NoArgsHandler> handlers) override { onEventNoArgs = std::move(handlers); }

 private:
  template <class Item>
  static void RemoveLast(std::vector<Item>& list, const Item& item) {
    // Searches from the back. The base() of a reverse iterator lies one element further on, so for
    // A, B, A it would be 3 where the match is at 2; std::next corrects that. An unknown handler
    // changes nothing.
    const auto last = std::find(list.rbegin(), list.rend(), item);
    if (last != list.rend()) list.erase(std::next(last).base());
  }

  std::vector<Handler> onEvent;
  std::vector<NoArgsHandler> onEventNoArgs;
};

}  // namespace Brokkel
