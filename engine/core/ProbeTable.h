#pragma once
// The mechanics of an open-addressed hash table with linear probing, for
// look-ups that are hot enough that a node per entry costs more than the
// search: one power-of-two array of slots, a lookup a hash, a mask and a
// short run of adjacent slots. Removal shifts the rest of a run back rather
// than leaving a marker, so no lookup ever steps over a removed entry.
// The table that uses it decides what a slot holds, when to grow and how
// keys compare; it keeps its own count.
// A Slot has a `size_t hash` member, `bool InUse() const` and
// `void Release()` (make it free, keeping what it may reuse); a
// default-made slot is free.

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

template <class Slot>
class ProbeTable {
 public:
  // The slot of the entry that `matches` (asked only of in-use slots with
  // the same hash), or the free slot that ends its run. The array must have
  // a free slot.
  template <class Match>
  size_t Probe(size_t hash, Match&& matches) const {
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (!slot.InUse() || (slot.hash == hash && matches(slot))) return i;
    }
  }

  Slot& operator[](size_t i) { return slots_[i]; }
  const Slot& operator[](size_t i) const { return slots_[i]; }
  size_t IndexOf(const Slot& slot) const { return static_cast<size_t>(&slot - slots_.data()); }
  size_t SlotCount() const { return slots_.size(); }

  // Frees the slot at `hole` (in use, or released by the caller already):
  // each later entry of the run whose home is not between the hole and
  // itself moves into the hole, so the run stays unbroken.
  void EraseAt(size_t hole) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = (hole + 1) & mask; slots_[i].InUse(); i = (i + 1) & mask) {
      const size_t home = slots_[i].hash & mask;
      if (((i - home) & mask) >= ((i - hole) & mask)) {
        slots_[hole] = std::move(slots_[i]);
        hole = i;
      }
    }
    slots_[hole].Release();
  }

  // Lays every entry out again in `slotCount` slots (a power of two, more
  // than there are entries).
  void Rebuild(size_t slotCount) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
    const size_t mask = slotCount - 1;
    for (Slot& slot : old) {
      if (!slot.InUse()) continue;
      size_t i = slot.hash & mask;
      while (slots_[i].InUse()) i = (i + 1) & mask;
      slots_[i] = std::move(slot);
    }
  }

  void Clear() { slots_.clear(); }

 private:
  std::vector<Slot> slots_;
};

}  // namespace Engine
