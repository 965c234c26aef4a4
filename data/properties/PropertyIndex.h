#pragma once
// The property registry's index: records by key, in a probe table of
// (hash, record) slots. Every saved-value read and write looks its key up
// here, so a lookup is one hash, a mask and a short run of adjacent slots,
// with no division and no node to chase.
//
// An entry reads its record's own key, which must not change while the
// record is indexed.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "data/properties/PropertyData.h"
#include "engine/core/ProbeTable.h"

namespace Orvandel::Data {

class PropertyIndex {
 public:
  // Equal texts, compared in place. Keys are short and often differ only at
  // the end ("progress.value12"): the last word goes first, then the rest
  // word by word, without a library call.
  static bool SameKey(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    if (n >= 8) {
      if (Word<uint64_t>(a.data() + n - 8) != Word<uint64_t>(b.data() + n - 8)) return false;
      for (size_t i = 0; i + 8 < n; i += 8)
        if (Word<uint64_t>(a.data() + i) != Word<uint64_t>(b.data() + i)) return false;
      return true;
    }
    if (n >= 4)
      return Word<uint32_t>(a.data() + n - 4) == Word<uint32_t>(b.data() + n - 4) &&
             Word<uint32_t>(a.data()) == Word<uint32_t>(b.data());
    for (size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }

  // The record under the key, or null.
  PropertyData* Find(std::string_view key) const {
    if (size_ == 0) return nullptr;
    return slots_[SlotOf(key, Hash(key))].record;
  }
  // Adds the record under its key; false, with the record already there in
  // `present`, when the key is taken.
  bool TryEmplace(PropertyData* record, PropertyData*& present);
  // Drops the entry under the key, if any.
  void Erase(std::string_view key);
  void Clear();
  // Room for this many entries without growing.
  void Reserve(size_t count);
  size_t Size() const { return size_; }
  size_t Capacity() const { return slots_.SlotCount() - slots_.SlotCount() / 4; }

 private:
  template <class W>
  static W Word(const char* at) {
    W word;
    std::memcpy(&word, at, sizeof word);
    return word;
  }

  struct Slot {
    size_t hash = 0;
    PropertyData* record = nullptr;  // null: free

    bool InUse() const { return record != nullptr; }
    void Release() { record = nullptr; }
  };

  // Word at a time, then mixed so that the low bits the table uses depend
  // on every byte; the length goes in first, so the overlapping tail words
  // of short keys still tell them apart.
  static size_t Hash(std::string_view key) {
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    const char* p = key.data();
    size_t n = key.size();
    uint64_t h = (n + 1) * kMul;
    for (; n > 8; p += 8, n -= 8) {
      h = (h ^ Word<uint64_t>(p)) * kMul;
      h ^= h >> 29;
    }
    uint64_t last = 0;
    if (n >= 4) {
      last = Word<uint32_t>(p) | (uint64_t{Word<uint32_t>(p + n - 4)} << 32);
    } else {
      for (size_t i = 0; i < n; ++i) last |= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    }
    h = (h ^ last) * kMul;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<size_t>(h);
  }
  // The slot holding the key, or the free slot that ends its run.
  size_t SlotOf(std::string_view key, size_t hash) const {
    return slots_.Probe(hash, [key](const Slot& slot) { return SameKey(slot.record->Key(), key); });
  }

  Engine::ProbeTable<Slot> slots_;
  size_t size_ = 0;
};

}  // namespace Orvandel::Data
