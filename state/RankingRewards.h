#pragma once
// The rewards of a rankings row or a server reward: currency or item id to
// amount, kept in the order the server listed them. The order matters: a
// leaderboard row shows its chests in that order, and a reward sum lists
// its ids in order of first appearance. Dictionaries are a handful of
// entries, so look-ups are linear.

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OPLUX {

template <class Value>
class OrderedDictionary {
 public:
  using key_type = std::string;
  using mapped_type = Value;
  using Entry = std::pair<std::string, Value>;
  using const_iterator = typename std::vector<Entry>::const_iterator;
  using iterator = typename std::vector<Entry>::iterator;
  // Lets the server client's JSON binding read and write it as an object.
  using IsOrderedDictionary = void;

  OrderedDictionary() = default;
  OrderedDictionary(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) insert_or_assign(entry.first, entry.second);
  }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  const Value* Find(std::string_view key) const {
    for (const Entry& entry : entries_)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  bool contains(std::string_view key) const { return Find(key) != nullptr; }
  const Value& at(std::string_view key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("no entry " + std::string(key));
  }
  // A new key goes last; a known one keeps its place.
  void insert_or_assign(std::string key, Value value) {
    for (Entry& entry : entries_)
      if (entry.first == key) {
        entry.second = std::move(value);
        return;
      }
    entries_.emplace_back(std::move(key), std::move(value));
  }
  Value& operator[](std::string_view key) {
    for (Entry& entry : entries_)
      if (entry.first == key) return entry.second;
    return entries_.emplace_back(std::string(key), Value{}).second;
  }

  bool operator==(const OrderedDictionary&) const = default;

 private:
  std::vector<Entry> entries_;
};

using RankingRewards = OrderedDictionary<int32_t>;

}  // namespace OPLUX
