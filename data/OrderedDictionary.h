#pragma once
// A string-keyed dictionary that keeps its entries in insertion order, as the
// data layer's maps must: a provider loads its entries in its keys index
// order, a formatter writes them back in the order it holds them, and the
// property registry saves its records in the order they were registered.
// Replacing the value of a present key keeps its place; removing a key
// closes the gap.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orvandel::Data {

template <class Value>
class OrderedDictionary {
 public:
  using Entry = std::pair<std::string, Value>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedDictionary() = default;
  OrderedDictionary(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Set(e.first, e.second);
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // Adds the entry at the end, or replaces the value of a present key in place.
  void Set(std::string_view key, Value value) {
    if (Value* present = Find(key)) {
      *present = std::move(value);
      return;
    }
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), std::move(value));
  }
  // Adds the entry when the key is absent; false (and unchanged) otherwise.
  bool TryAdd(std::string_view key, Value value) {
    if (Contains(key)) return false;
    Set(key, std::move(value));
    return true;
  }

  Value* Find(std::string_view key) {
    const auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const Value* Find(std::string_view key) const {
    const auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(std::string_view key) const { return index_.count(std::string(key)) > 0; }

  bool Remove(std::string_view key) {
    const auto it = index_.find(std::string(key));
    if (it == index_.end()) return false;
    const size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& e : entries_) keys.push_back(e.first);
    return keys;
  }

  friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) { return a.entries_ == b.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace Orvandel::Data
