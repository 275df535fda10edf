#include "engine/base/ref.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

/// Generation counters. They belong to the process and never move, so a stale handle is always safe to test.
struct Slots {
  std::mutex mutex;
  std::deque<std::atomic<uint32_t>> all;
  std::vector<std::atomic<uint32_t>*> free;
};

Slots& GetSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = GetSlots();
  const std::lock_guard lock(slots.mutex);
  if (slots.free.empty()) slots.free.push_back(&slots.all.emplace_back(0));
  lifetime.slot = slots.free.back();
  lifetime.generation = lifetime.slot->load(std::memory_order_relaxed);
  slots.free.pop_back();
}

Tracked::~Tracked() {
  Slots& slots = GetSlots();
  const std::lock_guard lock(slots.mutex);
  lifetime.slot->fetch_add(1, std::memory_order_relaxed);
  slots.free.push_back(lifetime.slot);
}

void ThrowEmptyRef() {
  throw std::logic_error("An object was used that is missing or has been destroyed");
}

}  // namespace Engine
