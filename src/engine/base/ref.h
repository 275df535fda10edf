#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace Engine {

/// Tells whether one Tracked object still exists. May be asked on any thread, and long after the object went.
class Watch {
 public:
  Watch() = default;

  bool IsAlive() const { return slot != nullptr && slot->load(std::memory_order_relaxed) == generation; }
  bool operator==(const Watch&) const = default;

 private:
  friend class Tracked;

  std::atomic<uint32_t>* slot = nullptr;
  uint32_t generation = 0;
};

/// Base of whatever can be pointed at by a Ref, own a subscription or be a tween's target. A plain class may
/// also hold one as a member, to give its callbacks an owner.
class Tracked {
 public:
  Tracked();
  ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Watch Lifetime() const { return lifetime; }

 private:
  Watch lifetime;
};

[[noreturn]] void ThrowEmptyRef();

/// A handle that reads as empty once its target is destroyed. Following an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked>
  Ref(U* target) : pointer(target), watch(target != nullptr ? target->Lifetime() : Watch()) {}

  template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : pointer(other.Get()), watch(other.Lifetime()) {}

  /// Points at something that isn't tracked itself but lasts as long as `watch` does.
  Ref(T* target, Watch watch) : pointer(target), watch(watch) {}

  T* Get() const { return watch.IsAlive() ? pointer : nullptr; }
  Watch Lifetime() const { return watch; }

  explicit operator bool() const { return watch.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!watch.IsAlive()) ThrowEmptyRef();
    return pointer;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* pointer = nullptr;
  Watch watch;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Tracked& owner, Callback callback) {
  return [watch = owner.Lifetime(), callback = std::move(callback)](auto&&... arguments) {
    if (watch.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace Engine
