/*
 * Gives objects their slots, taking the last freed one before growing the table, and empties a
 * slot when its object goes.
 */
#include "engine/core/HandleTable.h"

#include <atomic>

namespace engine {

namespace {
// Incremented before use, so the first handle gets generation 1.
std::atomic<uint32_t> g_generation{0};
}  // namespace

HandleTable::HandleTable() { slots_.push_back({}); }

void HandleTable::Register(Object* object) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  uint32_t gen = ++g_generation;
  slots_[slot] = {object, gen};
  object->handle_ = {slot, gen};
}

void HandleTable::Unregister(Object* object) {
  Handle h = object->handle_;
  if (h.slot == 0 || h.slot >= slots_.size()) return;
  // Clears the slot only while it still holds this object.
  if (slots_[h.slot].object == object) {
    slots_[h.slot] = {nullptr, 0};
    freeSlots_.push_back(h.slot);
  }
  object->handle_ = {};
}

}  // namespace engine
