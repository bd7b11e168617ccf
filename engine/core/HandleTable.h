// HandleTable: the slots behind every Handle and Ref<T>. A slot is reused once freed, with a new
// generation drawn from a counter shared by every run, so a stale handle never reads as alive.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class HandleTable {
 public:
  HandleTable();

  void Register(Object* object);    // gives the object a fresh handle
  void Unregister(Object* object);  // frees its slot; the handle reads as dead from now on

  Object* Resolve(Handle h) const {
    if (h.slot == 0 || h.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.slot];
    return s.generation == h.generation ? s.object : nullptr;
  }
  bool IsAlive(Handle h) const { return Resolve(h) != nullptr; }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
  };
  std::vector<Slot> slots_;  // slot 0 is "no object"
  std::vector<uint32_t> freeSlots_;
};

}  // namespace engine
