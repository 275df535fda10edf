#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

/// Holds one value of each type for one run of the application: the home of what would otherwise be global.
/// Values are made on first use and destroyed in reverse order. Only one exists at a time.
class SharedState {
 public:
  SharedState();
  ~SharedState();
  SharedState(const SharedState&) = delete;
  SharedState& operator=(const SharedState&) = delete;

  static SharedState& Current();

  template <class T>
  T& Get() {
    static const size_t index = NewIndex();
    void* value = values[index].load(std::memory_order_acquire);
    if (value == nullptr) value = Make(index, [] { return std::shared_ptr<void>(std::make_shared<T>()); });
    return *static_cast<T*>(value);
  }

 private:
  static constexpr size_t kMaxTypes = 256;

  struct Owned {
    size_t index;
    std::shared_ptr<void> value;
  };

  static size_t NewIndex();
  void* Make(size_t index, std::shared_ptr<void> (*make)());

  std::array<std::atomic<void*>, kMaxTypes> values{};
  std::recursive_mutex mutex;
  std::vector<Owned> owned;
};

/// The running application's one T. Any thread may look it up; using it is as safe as T makes it.
template <class T>
T& Shared() {
  return SharedState::Current().Get<T>();
}

}  // namespace Engine
