/*
 * Keeps the running application's values by type index, with `owned` recording the order in which
 * they were finished.
 */
#include "engine/base/shared.h"

#include <cassert>

namespace Engine {
namespace {

SharedState* current = nullptr;

}  // namespace

SharedState::SharedState() {
  assert(current == nullptr && "only one application runs at a time");
  current = this;
}

SharedState::~SharedState() {
  // Loops until empty, as a destructor may still make new values.
  while (!owned.empty()) {
    Owned last = std::move(owned.back());
    owned.pop_back();
    last.value.reset();
    values[last.index] = nullptr;
  }
  current = nullptr;
}

SharedState& SharedState::Current() {
  assert(current != nullptr && "no application is running");
  return *current;
}

size_t SharedState::NewIndex() {
  static std::atomic<size_t> next = 0;
  const size_t index = next++;
  assert(index < kMaxTypes);
  return index;
}

void* SharedState::Make(size_t index, std::shared_ptr<void> (*make)()) {
  const std::lock_guard lock(mutex);
  // Another thread may have made it before the lock was taken.
  if (values[index] == nullptr) {
    std::shared_ptr<void> value = make();
    values[index] = value.get();
    // Whatever make() itself asked for is already in the list, so it outlives this value.
    owned.push_back({index, std::move(value)});
  }
  return values[index];
}

}  // namespace Engine
