#pragma once
// A string-keyed map that keeps its keys in insertion order, as the property
// tree's maps must (the merge and the JSON writer walk them in that order).
// Small maps are searched linearly; bigger ones (long lists read from JSON)
// get a hash index so that adding stays constant time.
//
// The index is an open-addressed table of entry positions, not a map of its
// own: it holds no copy of any key and costs no allocation per entry, which
// matters for the thousands of entries the configuration document reads into.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvandel {

template <class Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  // Positions are the same in a copy, so the index is copied as it is.
  OrderedMap(const OrderedMap&) = default;
  OrderedMap& operator=(const OrderedMap&) = default;
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // The value under the key, or null when the key is absent.
  const Value* Find(std::string_view key) const {
    const size_t i = IndexOf(key);
    return i == npos ? nullptr : &entries_[i].second;
  }
  bool Contains(std::string_view key) const { return IndexOf(key) != npos; }

  // Appends the entry; the caller has checked that the key is new.
  void Append(std::string key, Value value) {
    entries_.emplace_back(std::move(key), std::move(value));
    Appended(nullptr);
  }

  // Appends the entry unless the key is taken (then `value` is left as it
  // is): one search where Contains and Append would make two.
  bool TryAppend(std::string_view key, Value&& value) {
    if (slots_.empty()) {
      if (LinearIndexOf(key) != npos) return false;
      entries_.emplace_back(std::string(key), std::move(value));
      Appended(nullptr);
      return true;
    }
    const size_t hash = Hash(key);
    if (IndexOf(key, hash) != npos) return false;
    entries_.emplace_back(std::string(key), std::move(value));
    Appended(&hash);
    return true;
  }

  bool Erase(std::string_view key) {
    const size_t i = IndexOf(key);
    if (i == npos) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    if (!hashes_.empty()) hashes_.erase(hashes_.begin() + static_cast<std::ptrdiff_t>(i));
    // Every later position moved: the index is made again.
    if (entries_.size() > LinearLimit) {
      BuildIndex();
    } else {
      slots_.clear();
      hashes_.clear();
    }
    return true;
  }

  void Clear() {
    entries_.clear();
    hashes_.clear();
    slots_.clear();
  }

  void Reserve(size_t count) { entries_.reserve(count); }

 private:
  static constexpr size_t npos = static_cast<size_t>(-1);
  static constexpr size_t LinearLimit = 8;
  // A slot holds an entry's position plus one (zero: an empty slot) and, in
  // its upper half, the upper half of the key's hash, so that a rebuild needs
  // no key hashed again and a probe compares few keys.
  using Slot = uint64_t;

  static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
  static uint32_t Tag(size_t hash) { return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32); }

  size_t LinearIndexOf(std::string_view key) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].first == key) return i;
    }
    return npos;
  }

  size_t IndexOf(std::string_view key) const { return slots_.empty() ? LinearIndexOf(key) : IndexOf(key, Hash(key)); }

  // Only for an indexed map.
  size_t IndexOf(std::string_view key, size_t hash) const {
    const size_t mask = slots_.size() - 1;
    const uint32_t tag = Tag(hash);
    for (size_t s = hash & mask;; s = (s + 1) & mask) {
      const Slot slot = slots_[s];
      const auto position = static_cast<uint32_t>(slot);
      if (position == 0) return npos;
      if (static_cast<uint32_t>(slot >> 32) == tag && entries_[position - 1].first == key) return position - 1;
    }
  }

  // Indexes the entry just appended, whose key's hash may be known.
  void Appended(const size_t* hash) {
    if (slots_.empty()) {
      if (entries_.size() > LinearLimit) BuildIndex();
      return;
    }
    hashes_.push_back(hash ? *hash : Hash(entries_.back().first));
    if (entries_.size() * 2 > slots_.size()) {
      BuildIndex();
    } else {
      Insert(entries_.size() - 1);
    }
  }

  void Insert(size_t position) {
    const size_t mask = slots_.size() - 1;
    const size_t hash = hashes_[position];
    size_t s = hash & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = (static_cast<Slot>(Tag(hash)) << 32) | static_cast<Slot>(position + 1);
  }

  // At most half the slots are used, so a probe meets an empty one soon.
  void BuildIndex() {
    while (hashes_.size() < entries_.size()) hashes_.push_back(Hash(entries_[hashes_.size()].first));
    size_t capacity = 32;
    while (capacity < entries_.size() * 4) capacity *= 2;
    slots_.assign(capacity, 0);
    for (size_t i = 0; i < entries_.size(); ++i) Insert(i);
  }

  std::vector<Entry> entries_;
  std::vector<size_t> hashes_;  // each entry's key hash, once the map is indexed
  std::vector<Slot> slots_;
};

}  // namespace Orvandel
