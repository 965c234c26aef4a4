#pragma once
// The look-up lists of one kind of key, in one probe table, so finding a key
// reads one or two adjacent slots rather than chasing nodes, and removing
// one moves its run's later slots back instead of freeing anything. The
// array only grows (doubling at half full), so once a game's keys have fit,
// adding and removing keys allocates nothing.
// A slot is in use while its list has a head; a list that empties must be
// given back through Erase straight away.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "engine/core/ProbeTable.h"

namespace Engine::detail {

class TweenCore;

// A list of tweens linked through the tweens themselves.
struct TweenList {
  TweenCore* head = nullptr;
  TweenCore* tail = nullptr;
};

template <class Key>
class TweenKeyTable {
 public:
  // The list for the key, made (empty) when missing; `hash` is the key's.
  TweenList& FindOrAdd(const Key& key, size_t hash) {
    if ((count_ + 1) * 2 > slots_.SlotCount()) slots_.Rebuild(std::max<size_t>(16, slots_.SlotCount() * 2));
    Slot& slot = slots_[SlotOf(key, hash)];
    if (!slot.InUse()) {
      // A fresh slot: the caller links a tween into it before anything else.
      ++count_;
      slot.hash = hash;
      slot.key = key;
    }
    return slot.list;
  }

  TweenList* Find(const Key& key, size_t hash) {
    if (slots_.SlotCount() == 0) return nullptr;
    Slot& slot = slots_[SlotOf(key, hash)];
    return slot.InUse() ? &slot.list : nullptr;
  }
  const TweenList* Find(const Key& key, size_t hash) const {
    return const_cast<TweenKeyTable*>(this)->Find(key, hash);
  }

  // Frees the slot of a list (found by Find or FindOrAdd) that has emptied.
  void Erase(TweenList& list) {
    assert(!list.head && "only an emptied list leaves the table");
    const auto* slot = reinterpret_cast<const Slot*>(reinterpret_cast<const char*>(&list) - offsetof(Slot, list));
    --count_;
    slots_.EraseAt(slots_.IndexOf(*slot));
  }

  size_t Count() const { return count_; }

 private:
  struct Slot {
    size_t hash = 0;
    TweenList list;
    Key key{};

    bool InUse() const { return list.head != nullptr; }
    // The key stays: a text key's storage is reused by the next key here.
    void Release() { list = {}; }
  };

  size_t SlotOf(const Key& key, size_t hash) const {
    return slots_.Probe(hash, [&key](const Slot& slot) { return slot.key == key; });
  }

  Engine::ProbeTable<Slot> slots_;
  size_t count_ = 0;
};

// Spreads number keys (often consecutive, or instance ids in steps) over
// the low bits the table masks with.
inline size_t HashTweenNumber(int64_t n) {
  const uint64_t x = static_cast<uint64_t>(n) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(x ^ (x >> 32));
}

}  // namespace Engine::detail
