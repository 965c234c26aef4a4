#pragma once
// The look-up lists of one kind of key, in one flat array: open addressing
// with linear probing, so finding a key reads one or two adjacent slots
// rather than chasing nodes, and removing one moves its cluster's later
// slots back instead of freeing anything. The array only grows (doubling
// at half full), so once a game's keys have fit, adding and removing keys
// allocates nothing.
// A slot is in use while its list has a head; a list that empties must be
// given back through Erase straight away.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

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
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    size_t i = hash & mask_;
    for (; slots_[i].list.head; i = (i + 1) & mask_)
      if (slots_[i].hash == hash && slots_[i].key == key) return slots_[i].list;
    // A fresh slot: the caller links a tween into it before anything else.
    ++count_;
    slots_[i].hash = hash;
    slots_[i].key = key;
    return slots_[i].list;
  }

  TweenList* Find(const Key& key, size_t hash) {
    if (slots_.empty()) return nullptr;
    for (size_t i = hash & mask_; slots_[i].list.head; i = (i + 1) & mask_)
      if (slots_[i].hash == hash && slots_[i].key == key) return &slots_[i].list;
    return nullptr;
  }
  const TweenList* Find(const Key& key, size_t hash) const {
    return const_cast<TweenKeyTable*>(this)->Find(key, hash);
  }

  // Frees the slot of a list (found by Find or FindOrAdd) that has emptied.
  void Erase(TweenList& list) {
    assert(!list.head && "only an emptied list leaves the table");
    size_t hole = SlotOf(list);
    --count_;
    // Backward shift: a later slot of the cluster moves into the hole unless
    // its home lies after the hole (cyclically), where probing would miss it.
    for (size_t i = (hole + 1) & mask_; slots_[i].list.head; i = (i + 1) & mask_) {
      const size_t home = slots_[i].hash & mask_;
      if (((i - home) & mask_) >= ((i - hole) & mask_)) {
        slots_[hole].hash = slots_[i].hash;
        slots_[hole].key = std::move(slots_[i].key);
        slots_[hole].list = slots_[i].list;
        slots_[i].list = {};
        hole = i;
      }
    }
  }

  size_t Count() const { return count_; }

 private:
  struct Slot {
    size_t hash = 0;
    TweenList list;
    Key key{};
  };

  size_t SlotOf(const TweenList& list) const {
    const auto* slot = reinterpret_cast<const char*>(&list) - offsetof(Slot, list);
    return static_cast<size_t>(reinterpret_cast<const Slot*>(slot) - slots_.data());
  }

  void Grow() {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max<size_t>(16, slots_.size() * 2)));
    mask_ = slots_.size() - 1;
    for (Slot& s : old) {
      if (!s.list.head) continue;
      size_t i = s.hash & mask_;
      while (slots_[i].list.head) i = (i + 1) & mask_;
      slots_[i] = std::move(s);
    }
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t count_ = 0;
};

// Spreads number keys (often consecutive, or instance ids in steps) over
// the low bits the table masks with.
inline size_t HashTweenNumber(int64_t n) {
  const uint64_t x = static_cast<uint64_t>(n) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(x ^ (x >> 32));
}

}  // namespace Engine::detail
